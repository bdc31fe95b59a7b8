#include "base/Math.h"

#include "support/ExpectNear.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

// Points on one line, whose float coordinates round apart: the cross product of their differences is not quite zero,
// whether or not multiplies and adds are fused.
const Vec3 kOnALine[] = {{0.1f, 0.2f, 0.3f}, {0.3f, 0.6f, 0.9f}, {0.7f, 1.4f, 2.1f}};

TEST(MathTest, ATriangleIsFlatWhenItsAreaIsRoundingBesideItsSize) {
    struct Case {
        Vec3 a, b, c, normal;
    };
    const Vec3 far(1000, -2000, 500);
    const Case cases[] = {
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {far, far + Vec3(0, 0, 1e-3f), far + Vec3(1e-3f, 0, 0), {0, 1, 0}}, // small, and far from the origin
        {kOnALine[0], kOnALine[1], kOnALine[2], {}},
        {{0, 0, 0}, {1, 1, 1}, {1, 1, 1}, {}},
        {{0, 0, 0}, {1, 0, 0}, {0.5f, 1e-7f, 0}, {}}, // a sliver
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {}},
    };
    for (const Case& c : cases)
        test::ExpectNear(TriangleNormal(c.a, c.b, c.c), c.normal, 1e-5f);
}

TEST(MathTest, VectorsAreParallelWhenTheirCrossProductIsRoundingBesideThem) {
    test::ExpectNear(UnitCross({2, 0, 0}, {0, 0, 3}), {0, -1, 0}, 1e-6f);
    test::ExpectNear(UnitCross({1e-6f, 0, 0}, {0, 1e-6f, 0}), {0, 0, 1}, 1e-6f);
    EXPECT_EQ(UnitCross(kOnALine[1] - kOnALine[0], kOnALine[2] - kOnALine[0]), Vec3());
    EXPECT_EQ(UnitCross({1, 2, 3}, {}), Vec3());
}

} // namespace
} // namespace vantor
