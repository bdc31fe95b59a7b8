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

/// What a leaf holds, and the node that holds it.
struct Leaf {
    btDbvtVolume volume;
    Collider* collider;
    btDbvtNode* node = nullptr;
};

btDbvtNode* Take(std::vector<btDbvtNode*>& spare) {
    btDbvtNode* node = spare.back();
    spare.pop_back();
    return node;
}

btDbvtVolume Around(std::span<const Leaf> leaves) {
    btDbvtVolume volume = leaves[0].volume;
    for (const Leaf& leaf : leaves)
        Merge(volume, leaf.volume, volume);
    return volume;
}

float HalfArea(const btDbvtVolume& volume) {
    const btVector3 sides = volume.Lengths();
    return sides.x() * sides.y() + sides.y() * sides.z() + sides.z() * sides.x();
}

/// Puts the lower half of the leaves by their centres along `axis` before the upper half.
void Halve(std::span<Leaf> leaves, int axis) {
    std::nth_element(leaves.begin(), leaves.begin() + leaves.size() / 2, leaves.end(),
                     [&](const Leaf& a, const Leaf& b) { return a.volume.Center()[axis] < b.volume.Center()[axis]; });
}

/// Makes `node` a balanced tree of the leaves. Each node halves its leaves along the axis that leaves its two
/// children the least surface between them, since that is what a ray passing by meets. Bullet's own rebuild takes any
/// axis that halves evenly: on a map that is often the height, and a ground ray then has to search both halves.
///
/// The nodes under it are taken from the back of `spare`, in the order in which a ray meets them: the two children of
/// a node side by side, since the ray tests both, then the second child's subtree, which Bullet's walk searches first,
/// then the first child's. So a ray's way down runs forward through memory.
void Fill(btDbvtNode* node, std::span<Leaf> leaves, std::vector<btDbvtNode*>& spare) {
    if (leaves.size() == 1) {
        node->volume = leaves[0].volume;
        node->data = leaves[0].collider;
        node->childs[1] = nullptr;
        leaves[0].node = node;
        return;
    }
    node->volume = Around(leaves);
    const std::size_t half = leaves.size() / 2;
    int bestAxis = 0;
    float leastArea = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        Halve(leaves, axis);
        if (const float area = HalfArea(Around(leaves.first(half))) + HalfArea(Around(leaves.subspan(half)));
            area < leastArea) {
            leastArea = area;
            bestAxis = axis;
        }
    }
    if (bestAxis != 2)
        Halve(leaves, bestAxis);

    node->childs[1] = Take(spare);
    node->childs[0] = Take(spare);
    node->childs[0]->parent = node->childs[1]->parent = node;
    Fill(node->childs[1], leaves.subspan(half), spare);
    Fill(node->childs[0], leaves.first(half), spare);
}

/// Returns the leaves, each in the node that now holds it.
std::vector<Leaf> Balance(btDbvt& tree) {
    std::vector<btDbvtNode*> nodes{tree.m_root};
    std::vector<Leaf> leaves;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i]->isleaf())
            leaves.push_back({nodes[i]->volume, static_cast<Collider*>(nodes[i]->data)});
        else
            nodes.insert(nodes.end(), std::begin(nodes[i]->childs), std::end(nodes[i]->childs));
    }
    // The lowest addresses are taken first.
    std::sort(nodes.begin(), nodes.end(), std::greater<>());
    tree.m_root = Take(nodes);
    tree.m_root->parent = nullptr;
    Fill(tree.m_root, leaves, nodes);
    return leaves;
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
        for (const Leaf& leaf : Balance(mBoxes->tree))
            leaf.collider->mLeaf = leaf.node;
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
    // The colliders are only noted during the walk, and asked for while the walk goes on, so that fetching them from
    // memory overlaps the rest of it: among many colliders, that is most of what a ray waits for.
    mCandidates.clear();
    LeafVisitor visitor([&](Collider& collider) {
        __builtin_prefetch(&collider);
        __builtin_prefetch(&collider.mLayerBit);
        __builtin_prefetch(&collider.mWorldToShape);
        mCandidates.push_back(&collider);
    });
    const btVector3 thickness(0, 0, 0);
    mBoxes->tree.rayTestInternal(mBoxes->tree.m_root, ToBullet(ray.origin), ToBullet(ray.PointAt(maxDistance)), inverse,
                                 signs, maxDistance, thickness, thickness, mBoxes->stack, visitor);
    for (Collider* collider : mCandidates)
        if (collider->mLayerBit & layers)
            if (const std::optional<RaycastHit> hit = collider->Raycast(ray, maxDistance))
                mHits.push_back(*hit);
    return mHits;
}

} // namespace vantor::engine
