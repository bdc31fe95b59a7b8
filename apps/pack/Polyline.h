#pragma once

#include "base/Math.h"

#include <span>

namespace vantor::pack {

/// To the nearest point of the broken line that runs through `corners` in turn; infinite for fewer than two.
inline float DistanceToLine(Vec2 point, std::span<const Vec2> corners) {
    float nearest = INFINITY;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Vec2 leg = corners[i] - corners[i - 1], offset = point - corners[i - 1];
        const float share = Clamp01(glm::dot(offset, leg) / std::max(glm::dot(leg, leg), 1e-12f));
        nearest = std::min(nearest, glm::length(offset - leg * share));
    }
    return nearest;
}

} // namespace vantor::pack
