/*
 * Compares two points by their distance and reports a failure at the caller's line, without ending
 * the test.
 */
#pragma once

#include "base/Math.h"

#include <gtest/gtest.h>

namespace vantor::test {

inline void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-3f,
                       const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    // Negated so that a NaN distance fails too.
    if (!(glm::distance(actual, expected) <= tolerance))
        ADD_FAILURE_AT(file, line) << "got (" << actual.x << ", " << actual.y << ", " << actual.z << "), expected ("
                                   << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

} // namespace vantor::test
