#pragma once

#include "engine/render/Renderer.h"

#include <optional>

namespace vantor::engine {

class StaticBatch;

/// Draws the mesh of the mesh filter on its object.
class MeshRenderer final : public Renderer {
public:
    /// Null without a filter or a mesh.
    Mesh* GetMesh() const;
    /// What it is culled by from now on, in its own space, in place of the mesh's bounds.
    void SetLocalBounds(const Bounds& bounds) { mLocalBounds = bounds; }
    Bounds GetBounds() const override;

    bool IsPartOfStaticBatch() const;

private:
    friend class StaticBatch;

    void CollectDraws(const Camera& camera, DrawList& draws) override;

    std::optional<Bounds> mLocalBounds;

    /// Its place in a static batch, good while it has the mesh and the lightmap placement that went in.
    Ref<StaticBatch> mBatch;
    Ref<Mesh> mBatchedMesh;
    Vec4 mBatchedScaleOffset;
    std::vector<int> mBatchSubMeshes;
    /// In the root's space.
    Bounds mBatchBounds;
};

} // namespace vantor::engine
