#pragma once

#include "engine/canvas/graphics/CanvasMesh.h"
#include "engine/world/Component.h"

namespace vantor::engine {

/// Reworks the mesh of the graphic on the same object after each build. The running effects of an object act in the
/// order they were added.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(CanvasMesh& mesh) = 0;

    void OnFieldsSet() override { SetGraphicDirty(); }

protected:
    /// For setters.
    void SetGraphicDirty();

    void OnEnable() override { SetGraphicDirty(); }
    void OnDisable() override { SetGraphicDirty(); }
};

} // namespace vantor::engine
