#pragma once

#include "engine/physics/Collider.h"

#include <memory>
#include <span>

namespace vantor::engine {

/// The running colliders in a tree of boxes, so that a ray only meets those near its way. Use it through Physics.
class ColliderTree {
public:
    static ColliderTree& Get();
    ColliderTree();
    ~ColliderTree();

    /// Enters the collider, or moves it, before the next cast.
    void MarkStale(Collider& collider) { mStale.Add(collider, collider.mStaleEntry); }
    void Remove(Collider& collider);

    /// The hits in no order. They last until the next cast.
    std::span<const RaycastHit> Raycast(Ray ray, float maxDistance, LayerMask layers);

private:
    struct Boxes;

    void CatchUp();
    void Place(Collider& collider);

    std::unique_ptr<Boxes> mBoxes;
    LiveList<Collider> mStale;
    int mChangesSinceBalanced = 0;
    std::vector<Collider*> mCandidates;
    std::vector<RaycastHit> mHits;
};

} // namespace vantor::engine
