/*
 * Chooses a mesh and leaves both its bounds and the segment tests to the mesh's triangle tree.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/TriangleTree.h"
#include "engine/render/MeshFilter.h"

namespace vantor::engine {

Mesh* MeshCollider::GetMesh() const {
    return mMesh.Get();
}

void MeshCollider::SetMesh(Mesh* mesh) {
    mMesh = mesh;
    MarkStale();
}

void MeshCollider::ListFields(FieldVisitor& fields) {
    fields("mesh", mMesh);
}

std::optional<Bounds> MeshCollider::PrepareShape() {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    // The collider's own mesh wins over the filter's.
    const Mesh* mesh = mMesh ? mMesh.Get() : filter ? filter->GetMesh() : nullptr;
    mTriangles = mesh ? TriangleTree::Of(*mesh) : nullptr;
    return mTriangles ? mTriangles->GetBounds() : std::nullopt;
}

std::optional<Collider::Crossing> MeshCollider::Cross(const Vec3& from, const Vec3& to) const {
    // Not null here: when PrepareShape finds no triangles, Refresh fails and the collider leaves
    // the tree, so no ray reaches it.
    return mTriangles->Cross(from, to);
}

} // namespace vantor::engine
