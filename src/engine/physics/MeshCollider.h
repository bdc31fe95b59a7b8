#pragma once

#include "engine/physics/Collider.h"

#include <memory>

namespace vantor::engine {

class Mesh;
class TriangleTree;

/// The triangles of a mesh. Without a mesh of its own it takes that of the mesh filter on its object.
///
/// They are read at the first ray cast that needs them, and shared by all colliders of that mesh. After changing the
/// mesh, or the filter's, call SetMesh again.
class MeshCollider final : public Collider {
public:
    Mesh* GetMesh() const;
    void SetMesh(Mesh* mesh);

    void ListFields(FieldVisitor& fields) override;

private:
    std::optional<Bounds> PrepareShape() override;
    std::optional<Crossing> Cross(const Vec3& from, const Vec3& to) const override;

    Ref<Mesh> mMesh;
    std::shared_ptr<TriangleTree> mTriangles;
};

} // namespace vantor::engine
