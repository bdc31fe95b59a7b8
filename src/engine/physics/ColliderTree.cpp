#include "engine/physics/ColliderTree.h"

#include "base/Permanent.h"
#include "engine/physics/BulletMath.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace vantor::engine {
namespace {

/// Nothing farther from the origin hits or is hit, which keeps Bullet's arithmetic finite.
constexpr float kWorldRadius = 1e8f;
/// Keeps a ray along a collider's very edge inside its box.
constexpr float kPadding = 0.01f;
/// The room that a collider gets once it has moved, so that most of its steps leave the tree alone.
constexpr float kRoomToMove = 0.5f;

bool IsInWorld(const Vec3& point) {
    return glm::all(glm::lessThan(glm::abs(point), Vec3(kWorldRadius)));
}

template <class Function>
struct LeafVisitor final : btDbvt::ICollide {
    explicit LeafVisitor(Function function) : visit(function) {}
    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { visit(*static_cast<Collider*>(leaf->data)); }

    Function visit;
};

/// Joins the leaves into a balanced tree, by halving them across their longest extent, and returns its root. The inner
/// nodes come from the back of `spare`. Bullet's own rebuild takes any axis that halves evenly, height included, and
/// a ground ray has to search both halves of every such cut.
btDbvtNode* Join(std::span<btDbvtNode*> leaves, std::vector<btDbvtNode*>& spare) {
    if (leaves.size() == 1)
        return leaves[0];
    btDbvtNode* node = spare.back();
    spare.pop_back();
    node->volume = leaves[0]->volume;
    for (const btDbvtNode* leaf : leaves)
        Merge(node->volume, leaf->volume, node->volume);

    const int axis = node->volume.Lengths().maxAxis();
    const std::size_t half = leaves.size() / 2;
    std::nth_element(
        leaves.begin(), leaves.begin() + half, leaves.end(),
        [&](const btDbvtNode* a, const btDbvtNode* b) { return a->volume.Center()[axis] < b->volume.Center()[axis]; });
    node->childs[0] = Join(leaves.first(half), spare);
    node->childs[1] = Join(leaves.subspan(half), spare);
    node->childs[0]->parent = node->childs[1]->parent = node;
    return node;
}

void Balance(btDbvt& tree) {
    std::vector<btDbvtNode*> leaves, inner;
    (tree.m_root->isleaf() ? leaves : inner).push_back(tree.m_root);
    for (std::size_t i = 0; i < inner.size(); ++i)
        for (btDbvtNode* child : inner[i]->childs)
            (child->isleaf() ? leaves : inner).push_back(child);
    // Nodes that a ray visits in turn come to lie near each other in memory.
    std::sort(inner.begin(), inner.end(), std::greater<>());
    tree.m_root = Join(leaves, inner);
    tree.m_root->parent = nullptr;
}

} // namespace

struct ColliderTree::Boxes {
    btDbvt tree;
    btAlignedObjectArray<const btDbvtNode*> stack;
};

ColliderTree& ColliderTree::Get() {
    static ColliderTree& tree = MakePermanent<ColliderTree>();
    return tree;
}

ColliderTree::ColliderTree() : mBoxes(std::make_unique<Boxes>()) {}
ColliderTree::~ColliderTree() = default;

void ColliderTree::Remove(Collider& collider) {
    mStale.Remove(collider.mStaleEntry);
    if (btDbvtNode* leaf = std::exchange(collider.mLeaf, nullptr))
        mBoxes->tree.remove(leaf);
}

void ColliderTree::Place(Collider& collider) {
    if (!collider.Refresh() || !IsInWorld(collider.mBounds.Min()) || !IsInWorld(collider.mBounds.Max()))
        return Remove(collider);
    mStale.Remove(collider.mStaleEntry);
    auto box = btDbvtVolume::FromCE(ToBullet(collider.mBounds.center), ToBullet(collider.mBounds.extents + kPadding));
    if (!collider.mLeaf)
        collider.mLeaf = mBoxes->tree.insert(box, &collider);
    else if (!mBoxes->tree.update(collider.mLeaf, box, kRoomToMove))
        return;
    mChangesSinceBalanced = std::min(mChangesSinceBalanced + 1, mBoxes->tree.m_leaves);
}

void ColliderTree::CatchUp() {
    if (mStale.GetCount() == 0)
        return;
    mStale.ForEach([&](Collider& collider) { Place(collider); });

    // A map's colliders arrive in rows, which grows a lopsided tree. Rebuilding once half of it has changed costs
    // about as much as those changes did.
    constexpr int kFewColliders = 16;
    if (const int count = mBoxes->tree.m_leaves; count > kFewColliders && mChangesSinceBalanced > count / 2) {
        Balance(mBoxes->tree);
        mChangesSinceBalanced = 0;
    }
}

std::span<const RaycastHit> ColliderTree::Raycast(Ray ray, float maxDistance, LayerMask layers) {
    mHits.clear();
    ray.direction = Normalized(ray.direction);
    if (!(maxDistance > 0) || ray.direction == Vec3() || !IsInWorld(ray.origin))
        return mHits;
    maxDistance = std::min(maxDistance, 4 * kWorldRadius);
    CatchUp();

    btVector3 inverse(0, 0, 0);
    unsigned signs[3];
    for (int axis = 0; axis < 3; ++axis) {
        inverse[axis] = std::abs(ray.direction[axis]) > 1 / BT_LARGE_FLOAT ? 1 / ray.direction[axis] : BT_LARGE_FLOAT;
        signs[axis] = inverse[axis] < 0;
    }
    LeafVisitor visitor([&](Collider& collider) {
        if (collider.mLayerBit & layers)
            if (const std::optional<RaycastHit> hit = collider.Raycast(ray, maxDistance))
                mHits.push_back(*hit);
    });
    const btVector3 thickness(0, 0, 0);
    mBoxes->tree.rayTestInternal(mBoxes->tree.m_root, ToBullet(ray.origin), ToBullet(ray.PointAt(maxDistance)), inverse,
                                 signs, maxDistance, thickness, thickness, mBoxes->stack, visitor);
    return mHits;
}

} // namespace vantor::engine
