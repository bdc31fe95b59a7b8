/*
 * Turns the collider tree's unordered hits into the nearest one or a sorted list.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/ColliderTree.h"

namespace vantor::engine {
namespace {

bool IsNearer(const RaycastHit& a, const RaycastHit& b) {
    return a.distance < b.distance;
}

} // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    // The span views the tree's own buffer, which the next cast overwrites, so both methods copy
    // out what they return.
    const std::span<const RaycastHit> hits = ColliderTree::Get().Raycast(ray, maxDistance, layers);
    // For an empty range min_element gives the end, which must not be read.
    if (hits.empty())
        return std::nullopt;
    return *std::min_element(hits.begin(), hits.end(), IsNearer);
}

void Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers, std::vector<RaycastHit>& hits) {
    const std::span<const RaycastHit> found = ColliderTree::Get().Raycast(ray, maxDistance, layers);
    hits.assign(found.begin(), found.end());
    std::sort(hits.begin(), hits.end(), IsNearer);
}

} // namespace vantor::engine
