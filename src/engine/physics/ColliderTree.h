#pragma once

#include "engine/physics/Collider.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vantor::engine {

/// The running colliders in a tree of boxes, so that a ray only meets those near its way. Use it through Physics.
///
/// The tree is two flat arrays: inner nodes, each holding the boxes of both its children, and leaves, one per
/// collider. A ray's way down reads one cache line per level and nothing of a collider that it passes by.
class ColliderTree {
public:
    static ColliderTree& Get();

    /// Enters the collider, or moves it, before the next cast.
    void MarkStale(Collider& collider) { mStale.Add(collider, collider.mStaleEntry); }
    void Remove(Collider& collider);

    /// The hits in no order. They last until the next cast.
    std::span<const RaycastHit> Raycast(Ray ray, float maxDistance, LayerMask layers);

    /// A box along the world's axes.
    struct Box {
        Vec3 min;
        Vec3 max;
    };

private:
    /// An inner node's index times 2 plus 1, or a collider's address; 0 for nothing.
    using Child = std::uintptr_t;
    /// Where a node or leaf hangs: its parent's index times 2 plus the side, or kTop for the root.
    using Place = std::int32_t;
    static constexpr Place kTop = -1;

    /// What a ray reads on its way down, and nothing else.
    struct alignas(64) Node {
        Box boxes[2];
        Child children[2];
    };
    struct Leaf {
        Collider* collider;
        Place up;
        /// Larger than the collider once it has moved, so that most of its steps leave the tree alone.
        Box box;
    };

    void CatchUp();
    void Enter(Collider& collider);
    void Attach(std::int32_t leaf);
    void Detach(std::int32_t leaf);
    void Forget(std::int32_t leaf);
    void Refit(std::int32_t node);
    void Balance();
    Child Fill(std::span<std::int32_t> leaves, Place up);
    Child ChildOf(std::int32_t leaf) const;
    void SetUp(Child child, Place up);

    std::vector<Node> mNodes;
    /// Where each node hangs, apart from the nodes, since a ray does not need it.
    std::vector<Place> mNodeUps;
    std::vector<std::int32_t> mSpareNodes;
    std::vector<Leaf> mLeaves;
    Child mRoot = 0;
    LiveList<Collider> mStale;
    std::size_t mChangesSinceBalanced = 0;
    std::vector<std::int32_t> mStack;
    std::vector<Collider*> mCandidates;
    std::vector<RaycastHit> mHits;
};

} // namespace vantor::engine
