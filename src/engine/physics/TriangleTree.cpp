/*
 * Copies a mesh's triangles into a Bullet bounding volume tree and answers ray queries against it.
 * Of looks a tree up by mesh id and revision and builds one only when nobody holds it; the map
 * keeps weak references, and the destructor removes the entry. The constructor filters the
 * triangles, and Cross walks the tree with a callback that keeps the nearest hit.
 */
#include "engine/physics/TriangleTree.h"

#include "base/Permanent.h"
#include "engine/physics/BulletMath.h"
#include "engine/render/Mesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <map>

namespace vantor::engine {
namespace {

constexpr float kFarthestCorner = 1e8f;
/// Bullet's compact tree has this many bits for a triangle's number.
constexpr int kCompactTreeBits = 21;

/// By the mesh's id and revision.
auto& GetTrees() {
    static auto& trees = MakePermanent<std::map<std::pair<std::uint64_t, unsigned>, std::weak_ptr<TriangleTree>>>();
    return trees;
}

// Bullet takes the returned fraction as its new limit, so a later report can only be nearer and
// the last one stored is the nearest.
struct NearestTriangle final : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
        crossing = {fraction, FromBullet(normal)};
        return fraction;
    }

    std::optional<Collider::Crossing> crossing;
};

} // namespace

struct TriangleTree::Shape {
    // The tree refers to these triangles without copying them, so they are declared first and
    // destroyed last.
    btTriangleMesh triangles;
    std::optional<btBvhTriangleMeshShape> tree;
};

std::shared_ptr<TriangleTree> TriangleTree::Of(const Mesh& mesh) {
    // A changed revision is a new key, so holders of the old tree keep it undisturbed.
    std::weak_ptr<TriangleTree>& known = GetTrees()[{mesh.GetHandle().GetId(), mesh.GetRevision()}];
    std::shared_ptr<TriangleTree> tree = known.lock();
    if (!tree)
        known = tree = std::make_shared<TriangleTree>(mesh);
    return tree;
}

TriangleTree::TriangleTree(const Mesh& mesh)
    : mSource(mesh.GetHandle().GetId(), mesh.GetRevision()), mShape(std::make_unique<Shape>()) {
    const std::vector<Vec3> corners = mesh.GetTriangleCorners();
    const Bounds world{{}, Vec3(kFarthestCorner)};
    for (std::size_t i = 0; i < corners.size(); i += 3)
        if (world.Contains(corners[i]) && world.Contains(corners[i + 1]) && world.Contains(corners[i + 2]))
            mShape->triangles.addTriangle(ToBullet(corners[i]), ToBullet(corners[i + 1]), ToBullet(corners[i + 2]));
    // Without triangles no tree is built. From 2,097,152 (1 << 21) triangles on, the tree is built
    // uncompressed.
    if (const int count = mShape->triangles.getNumTriangles(); count > 0)
        mShape->tree.emplace(&mShape->triangles, count < 1 << kCompactTreeBits);
}

TriangleTree::~TriangleTree() {
    GetTrees().erase(mSource);
}

std::optional<Bounds> TriangleTree::GetBounds() const {
    if (!mShape->tree)
        return std::nullopt;
    return Bounds::FromMinMax(FromBullet(mShape->tree->getLocalAabbMin()), FromBullet(mShape->tree->getLocalAabbMax()));
}

std::optional<Collider::Crossing> TriangleTree::Cross(const Vec3& from, const Vec3& to) const {
    NearestTriangle nearest(ToBullet(from), ToBullet(to));
    // A line of no length has no direction to cast along, so it hits nothing.
    if (from != to)
        mShape->tree->performRaycast(&nearest, nearest.m_from, nearest.m_to);
    return nearest.crossing;
}

} // namespace vantor::engine
