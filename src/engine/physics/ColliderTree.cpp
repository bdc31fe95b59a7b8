#include "engine/physics/ColliderTree.h"

#include "base/Permanent.h"

#include <algorithm>
#include <cmath>

namespace vantor::engine {
namespace {

using Box = ColliderTree::Box;

/// Nothing farther from the origin hits or is hit, which keeps the arithmetic of a cast finite.
constexpr float kWorldRadius = 1e8f;
/// Keeps a ray along a collider's very edge inside its box.
constexpr float kPadding = 0.01f;
/// The room that a collider gets once it has moved, so that most of its steps leave the tree alone.
constexpr float kRoomToMove = 0.5f;
/// Stands for 1 / 0 along an axis that a ray does not move on: large, but finite even times the world's width.
constexpr float kFlatInverse = 1e18f;

bool IsInWorld(const Vec3& point) {
    return glm::all(glm::lessThan(glm::abs(point), Vec3(kWorldRadius)));
}

/// A ray set up for testing many boxes: where along it each box begins and ends, by the slab test.
struct Probe {
    Vec3 origin;
    Vec3 inverse;
    float maxDistance;

    bool Meets(const Box& box) const {
        const Vec3 toMin = (box.min - origin) * inverse;
        const Vec3 toMax = (box.max - origin) * inverse;
        const Vec3 nearSides = glm::min(toMin, toMax);
        const Vec3 farSides = glm::max(toMin, toMax);
        const float enter = std::max(std::max(nearSides.x, nearSides.y), std::max(nearSides.z, 0.0f));
        const float leave = std::min(std::min(farSides.x, farSides.y), std::min(farSides.z, maxDistance));
        return enter <= leave;
    }
};

Box Merged(const Box& a, const Box& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

bool Contains(const Box& outer, const Box& inner) {
    return glm::all(glm::lessThanEqual(outer.min, inner.min)) && glm::all(glm::lessThanEqual(inner.max, outer.max));
}

/// How far apart two boxes are, for choosing where a new leaf joins the tree.
float Proximity(const Box& a, const Box& b) {
    const Vec3 apart = glm::abs((a.min + a.max) - (b.min + b.max));
    return apart.x + apart.y + apart.z;
}

float HalfArea(const Box& box) {
    const Vec3 sides = box.max - box.min;
    return sides.x * sides.y + sides.y * sides.z + sides.z * sides.x;
}

bool IsNode(std::uintptr_t child) {
    return child & 1;
}

std::int32_t NodeIndex(std::uintptr_t child) {
    return static_cast<std::int32_t>(child >> 1);
}

std::uintptr_t NodeChild(std::int32_t index) {
    return static_cast<std::uintptr_t>(index) << 1 | 1;
}

Collider* ColliderOf(std::uintptr_t child) {
    return reinterpret_cast<Collider*>(child);
}

} // namespace

ColliderTree& ColliderTree::Get() {
    static ColliderTree& tree = MakePermanent<ColliderTree>();
    return tree;
}

void ColliderTree::Remove(Collider& collider) {
    mStale.Remove(collider.mStaleEntry);
    if (const std::int32_t leaf = std::exchange(collider.mLeaf, -1); leaf >= 0) {
        Detach(leaf);
        Forget(leaf);
    }
}

void ColliderTree::Enter(Collider& collider) {
    if (!collider.Refresh() || !IsInWorld(collider.mBounds.Min()) || !IsInWorld(collider.mBounds.Max()))
        return Remove(collider);
    mStale.Remove(collider.mStaleEntry);
    const Vec3 extents = collider.mBounds.extents + kPadding;
    Box box{collider.mBounds.center - extents, collider.mBounds.center + extents};
    if (collider.mLeaf < 0) {
        collider.mLeaf = static_cast<std::int32_t>(mLeaves.size());
        mLeaves.push_back({&collider, kTop, box});
        Attach(collider.mLeaf);
    } else {
        Leaf& leaf = mLeaves[collider.mLeaf];
        if (Contains(leaf.box, box))
            return;
        Detach(collider.mLeaf);
        leaf.box = {box.min - kRoomToMove, box.max + kRoomToMove};
        Attach(collider.mLeaf);
    }
    mChangesSinceBalanced = std::min(mChangesSinceBalanced + 1, mLeaves.size());
}

ColliderTree::Child ColliderTree::ChildOf(std::int32_t leaf) const {
    return reinterpret_cast<Child>(mLeaves[leaf].collider);
}

void ColliderTree::SetUp(Child child, Place up) {
    (IsNode(child) ? mNodeUps[NodeIndex(child)] : mLeaves[ColliderOf(child)->mLeaf].up) = up;
}

// Goes down the tree towards the nearer side at each node, widening the boxes on the way, and pairs the leaf with
// whatever it finds at the bottom.
void ColliderTree::Attach(std::int32_t leaf) {
    const Box box = mLeaves[leaf].box;
    if (!mRoot) {
        mRoot = ChildOf(leaf);
        mLeaves[leaf].up = kTop;
        return;
    }
    Child sibling = mRoot;
    Box siblingBox;
    Place up = kTop;
    if (IsNode(mRoot)) {
        const Node& root = mNodes[NodeIndex(mRoot)];
        siblingBox = Merged(root.boxes[0], root.boxes[1]);
    } else {
        siblingBox = mLeaves[ColliderOf(mRoot)->mLeaf].box;
    }
    while (IsNode(sibling)) {
        const std::int32_t index = NodeIndex(sibling);
        Node& node = mNodes[index];
        const int side = Proximity(node.boxes[0], box) <= Proximity(node.boxes[1], box) ? 0 : 1;
        siblingBox = node.boxes[side];
        node.boxes[side] = Merged(siblingBox, box);
        up = index * 2 + side;
        sibling = node.children[side];
    }

    std::int32_t index;
    if (mSpareNodes.empty()) {
        index = static_cast<std::int32_t>(mNodes.size());
        mNodes.emplace_back();
        mNodeUps.push_back(up);
    } else {
        index = mSpareNodes.back();
        mSpareNodes.pop_back();
        mNodeUps[index] = up;
    }
    mNodes[index] = {{siblingBox, box}, {sibling, ChildOf(leaf)}};
    SetUp(sibling, index * 2);
    mLeaves[leaf].up = index * 2 + 1;
    if (up == kTop)
        mRoot = NodeChild(index);
    else
        mNodes[up / 2].children[up % 2] = NodeChild(index);
}

void ColliderTree::Detach(std::int32_t leaf) {
    const Place up = mLeaves[leaf].up;
    if (up == kTop) {
        mRoot = 0;
        return;
    }
    const std::int32_t parent = up / 2;
    const int side = 1 - up % 2;
    const Child sibling = mNodes[parent].children[side];
    const Place parentUp = mNodeUps[parent];
    SetUp(sibling, parentUp);
    if (parentUp == kTop) {
        mRoot = sibling;
    } else {
        Node& grandparent = mNodes[parentUp / 2];
        grandparent.children[parentUp % 2] = sibling;
        grandparent.boxes[parentUp % 2] = mNodes[parent].boxes[side];
        Refit(parentUp / 2);
    }
    mSpareNodes.push_back(parent);
}

/// Drops the leaf, which is out of the tree, and moves the last leaf into its place.
void ColliderTree::Forget(std::int32_t leaf) {
    if (const auto last = static_cast<std::int32_t>(mLeaves.size()) - 1; leaf != last) {
        mLeaves[leaf] = mLeaves[last];
        mLeaves[leaf].collider->mLeaf = leaf;
    }
    mLeaves.pop_back();
}

/// Shrinks the boxes above `node` to what it holds now.
void ColliderTree::Refit(std::int32_t node) {
    for (Place up = mNodeUps[node]; up != kTop; up = mNodeUps[node]) {
        const Box box = Merged(mNodes[node].boxes[0], mNodes[node].boxes[1]);
        Box& held = mNodes[up / 2].boxes[up % 2];
        if (glm::all(glm::equal(held.min, box.min)) && glm::all(glm::equal(held.max, box.max)))
            return;
        held = box;
        node = up / 2;
    }
}

/// Makes a balanced tree of the leaves. Each node halves its leaves along the axis that leaves its two children the
/// least surface between them, since that is what a ray passing by meets: on a map, halving by height would make a
/// ground ray search both halves.
///
/// The nodes are laid out depth first, a node's first child right after it, so that a ray's way down mostly runs
/// forward through memory.
ColliderTree::Child ColliderTree::Fill(std::span<std::int32_t> leaves, Place up) {
    if (leaves.size() == 1) {
        mLeaves[leaves[0]].up = up;
        return ChildOf(leaves[0]);
    }
    const auto around = [&](std::span<const std::int32_t> part) {
        Box box = mLeaves[part[0]].box;
        for (const std::int32_t leaf : part)
            box = Merged(box, mLeaves[leaf].box);
        return box;
    };
    const auto halve = [&](int axis) {
        std::nth_element(leaves.begin(), leaves.begin() + leaves.size() / 2, leaves.end(),
                         [&](std::int32_t a, std::int32_t b) {
                             const Box& boxA = mLeaves[a].box;
                             const Box& boxB = mLeaves[b].box;
                             return boxA.min[axis] + boxA.max[axis] < boxB.min[axis] + boxB.max[axis];
                         });
    };
    const std::size_t half = leaves.size() / 2;
    int bestAxis = 0;
    float leastArea = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        halve(axis);
        if (const float area = HalfArea(around(leaves.first(half))) + HalfArea(around(leaves.subspan(half)));
            area < leastArea) {
            leastArea = area;
            bestAxis = axis;
        }
    }
    // Halving again may split equal centres otherwise, so the boxes are taken afterwards.
    if (bestAxis != 2)
        halve(bestAxis);

    const auto index = static_cast<std::int32_t>(mNodes.size());
    mNodes.push_back({{around(leaves.first(half)), around(leaves.subspan(half))}, {}});
    mNodeUps.push_back(up);
    const Child first = Fill(leaves.first(half), index * 2);
    const Child second = Fill(leaves.subspan(half), index * 2 + 1);
    mNodes[index].children[0] = first;
    mNodes[index].children[1] = second;
    return NodeChild(index);
}

void ColliderTree::Balance() {
    std::vector<std::int32_t> leaves(mLeaves.size());
    for (std::size_t i = 0; i < leaves.size(); ++i)
        leaves[i] = static_cast<std::int32_t>(i);
    mNodes.clear();
    mNodeUps.clear();
    mSpareNodes.clear();
    mRoot = Fill(leaves, kTop);
}

void ColliderTree::CatchUp() {
    if (mStale.GetCount() == 0)
        return;
    mStale.ForEach([&](Collider& collider) { Enter(collider); });

    // A map's colliders arrive in rows, which grows a lopsided tree. Rebuilding once half of it has changed costs
    // about as much as those changes did.
    constexpr std::size_t kFewColliders = 16;
    if (mLeaves.size() > kFewColliders && mChangesSinceBalanced > mLeaves.size() / 2) {
        Balance();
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
    if (!mRoot)
        return mHits;

    Probe probe{ray.origin, {}, maxDistance};
    for (int axis = 0; axis < 3; ++axis)
        probe.inverse[axis] = std::abs(ray.direction[axis]) > 1 / kFlatInverse ? 1 / ray.direction[axis] : kFlatInverse;
    // The colliders are only noted during the walk, and asked for while the walk goes on, so that fetching them from
    // memory overlaps the rest of it.
    mCandidates.clear();
    const auto note = [&](Collider* collider) {
        // From its class to the fields that a ray needs, and the line after them, where a box or a sphere keeps its
        // shape.
        const auto* end = reinterpret_cast<const char*>(&collider->mWorldToShape + 1) + 64;
        for (const auto* line = reinterpret_cast<const char*>(collider); line < end; line += 64)
            __builtin_prefetch(line);
        mCandidates.push_back(collider);
    };
    if (!IsNode(mRoot)) {
        if (probe.Meets(mLeaves[ColliderOf(mRoot)->mLeaf].box))
            note(ColliderOf(mRoot));
    } else {
        if (mStack.empty())
            mStack.resize(64);
        std::size_t depth = 0;
        mStack[depth++] = NodeIndex(mRoot);
        while (depth > 0) {
            const Node& node = mNodes[mStack[--depth]];
            // Both children are asked for before the boxes are tested, so that the next level's wait for memory
            // overlaps this one's work: among many colliders, the way down is mostly such waits.
            for (const Child child : node.children)
                if (IsNode(child))
                    __builtin_prefetch(&mNodes[NodeIndex(child)]);
            const bool meets[2] = {probe.Meets(node.boxes[0]), probe.Meets(node.boxes[1])};
            if (depth + 2 > mStack.size())
                mStack.resize(mStack.size() * 2);
            // The first child is pushed last, so that it is searched first: it lies right after its parent.
            for (int side = 1; side >= 0; --side)
                if (meets[side]) {
                    if (const Child child = node.children[side]; IsNode(child))
                        mStack[depth++] = NodeIndex(child);
                    else
                        note(ColliderOf(child));
                }
        }
    }
    for (Collider* collider : mCandidates)
        if (collider->mLayerBit & layers)
            if (const std::optional<RaycastHit> hit = collider->Raycast(ray, maxDistance))
                mHits.push_back(*hit);
    return mHits;
}

} // namespace vantor::engine
