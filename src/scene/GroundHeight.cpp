#include "scene/GroundHeight.h"

#include "engine/physics/Physics.h"

namespace vantor {

std::optional<float> FindGroundHeight(float x, float z, engine::LayerMask layers, float rayLength) {
    constexpr float kSkyHeight = 1000;
    const auto hit = engine::Physics::Raycast({{x, kSkyHeight, z}, -kUp}, rayLength, layers);
    return hit ? std::optional(hit->point.y) : std::nullopt;
}

} // namespace vantor
