#pragma once

#include "base/Geometry.h"
#include "engine/world/SceneObject.h"

#include <optional>
#include <vector>

namespace vantor::engine {

class Collider;

/// Where a ray meets a collider.
struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    /// Of the surface, on the side that the ray came from.
    Vec3 normal;
    float distance = 0;
};

/// Ray casts against the running colliders, each where it stands at that moment. Nothing is simulated.
///
/// A ray's direction need not be a unit vector, and its length may be infinite. One that starts inside a box or a
/// sphere does not hit it; triangles are hit from both sides. A cast allocates only after colliders have changed.
class Physics {
public:
    /// The nearest hit.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = kAllLayers);

    /// Replaces `hits` with the first hit on each collider, nearest first.
    static void RaycastAll(const Ray& ray, float maxDistance, LayerMask layers, std::vector<RaycastHit>& hits);
};

} // namespace vantor::engine
