/*
 * Draws an object's mesh either by itself or as sub-meshes of a static batch. Bounds and draws
 * both ask IsPartOfStaticBatch anew, so they change over together when the membership lapses.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawItem.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/StaticBatch.h"

namespace vantor::engine {

Mesh* MeshRenderer::GetMesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->GetMesh() : nullptr;
}

bool MeshRenderer::IsPartOfStaticBatch() const {
    // Swapping the mesh or the lightmap placement ends the membership without any further call.
    // mBatchedMesh is tested by itself because two null meshes would compare equal.
    return mBatch && mBatch->GetMesh() && mBatchedMesh && mBatchedMesh.Get() == GetMesh() &&
           mBatchedScaleOffset == GetLightmapScaleOffset();
}

Bounds MeshRenderer::GetBounds() const {
    if (mLocalBounds)
        return mLocalBounds->Transformed(GetTransform().GetLocalToWorld());
    if (IsPartOfStaticBatch())
        return mBatchBounds.Transformed(mBatch->GetTransform().GetLocalToWorld());
    const Mesh* mesh = GetMesh();
    return (mesh ? mesh->GetBounds() : Bounds()).Transformed(GetTransform().GetLocalToWorld());
}

void MeshRenderer::CollectDraws(const Camera&, DrawList& draws) {
    if (IsPartOfStaticBatch()) {
        // The batch's transform places the shared mesh, not that of this object.
        DrawItem item = MakeDrawItem(*mBatch->GetMesh(), mBatch->GetTransform().GetLocalToWorld());
        item.lightmapScaleOffset = {1, 1, 0, 0}; // It is in the vertices.
        AddDraws(draws, item, static_cast<int>(mBatchSubMeshes.size()), mBatchSubMeshes);
    } else if (Mesh* mesh = GetMesh()) {
        AddDraws(draws, *mesh, GetTransform().GetLocalToWorld());
    }
}

} // namespace vantor::engine
