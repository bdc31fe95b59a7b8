#pragma once

#include "engine/render/Mesh.h"
#include "engine/world/SceneObject.h"

namespace vantor::engine {

/// One mesh that holds many renderers' geometry, so that those in view with the same material take one draw. Each is
/// still culled, switched and given materials on its own, but moves only with the root. The batch is a component of
/// the root and owns the mesh.
class StaticBatch final : public Component {
public:
    /// Batches the mesh renderers on and below `objects` as they stand now. Those in a batch already are left there.
    static void Combine(std::span<const Ref<SceneObject>> objects, SceneObject& root);

    Mesh* GetMesh() const { return mMesh.Get(); }

private:
    void TearDown() override;

    Ref<Mesh> mMesh;
};

} // namespace vantor::engine
