#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace vantor::engine {

/// Base of the renderers whose geometry turns to face each camera. It owns one mesh, built anew for every render.
class FacingRenderer : public Renderer {
protected:
    /// Fills an empty mesh, in world space.
    virtual void BuildMesh(const Camera& camera, Mesh& mesh) const = 0;

private:
    void CollectDraws(const Camera& camera, DrawList& draws) final;
    void TearDown() final;

    Ref<Mesh> mMesh;
};

} // namespace vantor::engine
