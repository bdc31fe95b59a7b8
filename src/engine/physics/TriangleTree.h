#pragma once

#include "engine/physics/Collider.h"

#include <memory>

namespace vantor::engine {

class Mesh;

/// A copy of a mesh's triangles, arranged for ray casts. Those with a bad index or an absurd corner are left out.
class TriangleTree {
public:
    /// The tree of the mesh as it is now. It is shared for as long as anyone holds it.
    static std::shared_ptr<TriangleTree> Of(const Mesh& mesh);

    explicit TriangleTree(const Mesh& mesh);
    ~TriangleTree();

    /// Nothing if it has no triangles; Cross must not be called then.
    std::optional<Bounds> GetBounds() const;
    std::optional<Collider::Crossing> Cross(const Vec3& from, const Vec3& to) const;

private:
    struct Shape;

    std::pair<std::uint64_t, unsigned> mSource;
    std::unique_ptr<Shape> mShape;
};

} // namespace vantor::engine
