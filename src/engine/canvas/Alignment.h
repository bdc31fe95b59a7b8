#pragma once

#include "base/Math.h"

namespace vantor::engine {

/// Where content sits in a rectangle that has room to spare.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// The share of the spare room that goes to the left of the content and above it: 0, 0.5 or 1 each.
inline Vec2 GetLeadingShare(Alignment alignment) {
    const int index = Clamp(static_cast<int>(alignment), 0, 8);
    return Vec2(index % 3, index / 3) * 0.5f;
}

} // namespace vantor::engine
