/*
 * Hands the mesh to the base class's AddDraws under the object's own matrix, and takes its world
 * bounds through that same matrix.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/world/FieldVisitor.h"

namespace vantor::engine {

Bounds SkinnedMeshRenderer::GetLocalBounds() const {
    // Zero extents count as not set. Without a mesh the stored bounds are returned as they are.
    return mMesh && mLocalBounds.extents == Vec3() ? mMesh->GetBounds() : mLocalBounds;
}

Bounds SkinnedMeshRenderer::GetBounds() const {
    return GetLocalBounds().Transformed(GetTransform().GetLocalToWorld());
}

void SkinnedMeshRenderer::CollectDraws(const Camera&, DrawList& draws) {
    if (mMesh)
        AddDraws(draws, *mMesh, GetTransform().GetLocalToWorld());
}

void SkinnedMeshRenderer::ListFields(FieldVisitor& fields) {
    Renderer::ListFields(fields);
    fields("mesh", mMesh);
    fields("bones", mBones);
    fields("rootBone", mRootBone);
    fields("localBounds", mLocalBounds);
}

} // namespace vantor::engine
