/*
 * Checks path finding on small ground written by hand, then on ground baked from triangles, and
 * last on ground that is malformed or random. Terrain comes from a height function, in which NaN
 * cuts a hole. Ground becomes a document and then navigation data before it is added to the shared
 * NavMesh, so refusals can come from the baker as well as from loading.
 */
#include "base/Error.h"
#include "base/Random.h"
#include "engine/navigation/NavBaker.h"
#include "engine/navigation/NavMesh.h"
#include "support/Documents.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace vantor::engine {
namespace {

/// Ground of 30 by 30 squares, without those for which `height` gives NaN.
std::vector<Vec3> MakeTerrain(float (*height)(float x, float z)) {
    std::vector<Vec3> triangles;
    for (int x = 0; x < 30; ++x)
        for (int z = 0; z < 30; ++z) {
            const auto at = [&](int dx, int dz) { return Vec3(x + dx, height(x + dx, z + dz), z + dz); };
            // Both triangles are wound so that their normals point up.
            const std::array square{at(0, 0), at(0, 1), at(1, 1), at(0, 0), at(1, 1), at(1, 0)};
            // One corner without a height drops the whole square, so a NaN line at x = 24 opens a
            // gap from 23 to 25.
            if (std::all_of(square.begin(), square.end(), IsFinite))
                triangles.insert(triangles.end(), square.begin(), square.end());
        }
    return triangles;
}

float Hills(float x, float z) {
    return 5 + 1.5f * std::sin(x / 3) * std::cos(z / 4);
}

struct NavigationTest : testing::Test, test::TestEngine, test::Documents {
    int Use(const NavPolygons& ground) {
        return NavMesh::AddNavMeshData(Add<NavMeshData>("ground", ground.ToDocument()));
    }

    /// Three squares in an L, of which the first is listed the other way round and the last is area 3.
    NavPolygons Corner{{{0, 0, 0}, {0, 0, 4}, {4, 0, 4}, {4, 0, 0}, {0, 0, 8}, {4, 0, 8}, {8, 0, 8}, {8, 0, 4}},
                       {{{3, 2, 1, 0}}, {{1, 4, 5, 2}}, {{2, 5, 6, 7}, 3}}};
};

TEST_F(NavigationTest, PathsBendRoundCornersAndKeepToTheirAreas) {
    const int id = Use(Corner);
    // The start is first pulled down to the ground, and the path then bends at the inner corner of
    // the L.
    EXPECT_EQ(NavMesh::CalculatePath({3, 0.5f, 1}, {7, 0, 5}, 1), (std::vector<Vec3>{{3, 0, 1}, {4, 0, 4}, {7, 0, 5}}));
    // The mask admits area 0 only, while the goal lies in area 3. In the next line the start is
    // 1.5 from the ground, beyond the reach of 1.
    EXPECT_TRUE(NavMesh::CalculatePath({3, 0, 1}, {7, 0, 5}, 1, 1 << 0).empty());
    EXPECT_TRUE(NavMesh::CalculatePath({-1.5f, 0, 1}, {7, 0, 5}, 1).empty());
    EXPECT_EQ(NavMesh::SamplePosition({1, 0, 6}, INFINITY, 1 << 3), Vec3(4, 0, 6));
    // Each axis is within 1, but the corner at the origin is about 1.27 away.
    EXPECT_FALSE(NavMesh::SamplePosition({-0.9f, 0, -0.9f}, 1)) << "the reach is a sphere, not a box";
    EXPECT_FALSE(NavMesh::SamplePosition(Vec3(FLT_MAX), FLT_MAX));

    NavMesh::RemoveNavMeshData(id);
    EXPECT_FALSE(NavMesh::SamplePosition({1, 0, 1}, 5));
}

TEST_F(NavigationTest, BakedGroundFollowsHills) {
    Use(BakeNavigation(MakeTerrain(Hills), {}));
    for (float x = 2; x < 28; x += 1.3f)
        for (float z = 2; z < 28; z += 1.3f)
            ASSERT_TRUE(NavMesh::SamplePosition({x, Hills(x, z), z}, 0.35f)) << x << ", " << z;
    // The hills lie between 3.5 and 6.5, so nothing is within 2 of height 0.
    EXPECT_FALSE(NavMesh::SamplePosition({15, 0, 15}, 2));
}

TEST_F(NavigationTest, BakedGroundLeadsRoundAWallAndStopsAtAChasm) {
    // The wall is a ridge of height 3 that rises from x = 9 and is down again at 11, too steep to
    // walk. It ends just beyond z = 20, where the ground is level again.
    Use(BakeNavigation(MakeTerrain([](float x, float z) { return x == 24 ? NAN : x == 10 && z <= 20 ? 3 : 0; }), {}));
    const std::vector<Vec3> path = NavMesh::CalculatePath({3, 0, 3}, {18, 0, 3}, 1);
    ASSERT_GE(path.size(), 4u);
    EXPECT_NEAR(glm::distance(path.back(), {18, 0, 3}), 0, 0.06f);
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        length += glm::distance(path[i - 1], path[i]);
    // Straight across it would be 15. The way leads up to the end of the wall and back, about 20
    // each way plus the width of the ridge.
    EXPECT_NEAR(length, 42, 2);

    const std::vector<Vec3> partial = NavMesh::CalculatePath({18, 0, 15}, {27, 0, 15}, 1);
    ASSERT_FALSE(partial.empty());
    // The goal lies beyond the chasm, so the path stops at the near side, a little before the edge
    // at 23.
    EXPECT_NEAR(partial.back().x, 22.3f, 0.5f);
}

TEST_F(NavigationTest, TheBakerRefusesWhatItCannotBake) {
    const std::vector<Vec3> hills = MakeTerrain(Hills);
    EXPECT_THROW(BakeNavigation({}, {}), Error);
    EXPECT_THROW(BakeNavigation(hills, {.cellSize = 0}), Error);
    // Cells this small would make 300000 on each side of the ground. In the next line, a radius of
    // 20 leaves nothing of ground that is 30 wide.
    EXPECT_THROW(BakeNavigation(hills, {.agentRadius = 0, .cellSize = 1e-4f}), Error);
    EXPECT_THROW(BakeNavigation(hills, {.agentRadius = 20}), Error);
}

TEST_F(NavigationTest, MalformedGroundIsRefused) {
    // There are 8 vertices, so 8 and -1 are no valid indices. Each polygon has one flaw and is
    // loaded alone, and the message gives its position in this list.
    const NavPolygons::Polygon polygons[] = {
        {{0, 1}},
        {{0, 1, 8}},
        {{0, 1, -1}},
        {{0, 1, 1}},
        {{0, 1, 4, 5, 6, 7, 3}},
        {{0, 1, 2}, 16},
        {{0, 1, 2}, 0, {0, 1}},
        {{0, 1, 2}, 0, {0, 1, 99}},
        {{0, 1, 2}, 0, {0, 1, 2, 2, 1, 0}},
    };
    for (const NavPolygons::Polygon& polygon : polygons)
        EXPECT_THROW(Use({Corner.vertices, {polygon}}), Error) << &polygon - polygons;
    EXPECT_THROW(Use({}), Error);
    EXPECT_THROW(Use({{{0, 0, 0}, {0, 0, 1e30f}, {1, 0, 0}}, {{{0, 1, 2}}}}), Error);
}

TEST_F(NavigationTest, TangledGroundGivesFiniteAnswers) {
    // So few possible points make vertices coincide and polygons overlap or collapse.
    const auto point = [] { return Vec3(RandomInt(0, 3), RandomInt(0, 2), RandomInt(0, 3)); };
    for (int round = 0; round < 200; ++round) {
        NavPolygons ground;
        std::generate_n(std::back_inserter(ground.vertices), 7, point);
        for (int i = 0; i < 12; ++i) {
            // Seven is prime, so a stride of 1 to 6 meets all seven vertices before any repeats.
            // With at most 6 corners a polygon never names one twice, which loading would refuse.
            const int first = RandomInt(0, 7), stride = RandomInt(1, 7), count = RandomInt(3, 7);
            std::vector<int>& corners = ground.polygons.emplace_back().corners;
            while (std::ssize(corners) < count)
                corners.push_back((first + stride * corners.size()) % 7);
        }
        // Otherwise the ground of earlier rounds would stay and mix with the new one.
        NavMesh::RemoveAllNavMeshData();
        Use(ground);
        for (int i = 0; i < 10; ++i)
            for (const Vec3& corner : NavMesh::CalculatePath(point() * 0.9f, point(), 5))
                ASSERT_TRUE(IsFinite(corner)) << ground.ToDocument();
    }
}

} // namespace
} // namespace vantor::engine
