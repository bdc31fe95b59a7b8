/*
 * Carries out terrain, grass and model recipes given as JSON and decodes the results to check
 * them: terrain and models as glTF, grass as an octree stored as XML inside JSON. The fixture's
 * Make runs a recipe against the test's application folder, so a recipe that builds on another
 * asset needs that asset written there before.
 */
#include "base/Error.h"
#include "base/Json.h"
#include "engine/render/GltfDecoder.h"
#include "pack/Recipes.h"
#include "rendering/grass/SkarnOcTree.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace vantor::pack {
namespace {

using namespace engine;

/// 2 high but for a hill of 3 more at (10, 0), and bare along x = 0.
constexpr std::string_view kTerrain = R"({"make": "terrain", "size": 20, "cells": 16, "height": 2,
    "hills": [{"at": [10, 0], "radius": 4, "height": 3}],
    "trails": [{"line": [[0, -10], [0, 10]], "width": 6, "color": [1, 1, 1, 0]}]})";

struct SceneryRecipesTest : testing::Test, test::TestEngine {
    Bytes Make(std::string_view recipe) { return CarryOutRecipe(Json::Parse(recipe), App.GetPath()); }

    /// Both by their winding and by their normals.
    static void ExpectFacingAwayFrom(const Vec3& inside, const MeshData& mesh) {
        // The cross product of two edges gives the side a triangle shows by its winding, and the
        // dot product compares it with the direction away from the inner point. For terrain that
        // point lies far below, so outwards means upwards.
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]]; };
            const Vec3 first = corner(0).position;
            ASSERT_GT(glm::dot(glm::cross(corner(1).position - first, corner(2).position - first), first - inside), 0);
            ASSERT_GT(glm::dot(corner(0).normal, first - inside), 0);
        }
    }
};

TEST_F(SceneryRecipesTest, AModelComesBackWhereItWasPutAndFacesOutwards) {
    const MeshData mesh = DecodeGltf(Make(R"({"make": "model", "parts": [{"profile": [[0, 0], [1, 1], [0, 2]],
        "sides": 5, "position": [7, 0, 3], "color": [1, 0, 0, 1], "topColor": [0, 0, 1, 1]}]})"));
    // The profile touches the axis at both ends, so each of the 5 sides has one triangle below the
    // widest ring and one above it.
    EXPECT_EQ(mesh.indices.size(), 10u * 3);
    ExpectFacingAwayFrom({7, 1, 3}, mesh);
    for (const Vertex& vertex : mesh.vertices) {
        EXPECT_NEAR(vertex.uv.y, vertex.position.y / 2, 1e-5);
        EXPECT_NEAR(vertex.color.b, 255 * vertex.uv.y, 1);
    }
}

TEST_F(SceneryRecipesTest, GrassStandsOnTheTerrainAndKeepsOffItsTrail) {
    const MeshData ground = DecodeGltf(Make(kTerrain));
    ExpectFacingAwayFrom({0, -1000, 0}, ground);
    // 16 cells make rows of 17 vertices, 1.25 apart from -10 on. Row 8, column 16 is thus (10, 0),
    // the hill's top, at 2 + 3.
    EXPECT_EQ(ground.vertices[8 * 17 + 16].position, Vec3(10, 5, 0));

    // Only the recipe of ground.glb is written, so the grass recipe has to get its mesh by way of
    // the .make file.
    App.Write("ground.glb.make", kTerrain);
    const Bytes asset = Make(R"({"make": "grass", "mesh": "ground.glb", "position": [100, 0, 0], "radius": 5,
        "perSquareUnit": 10})");
    skarn_grass::SkarnOcTree tree;
    tree.LoadFromXML(Json::Parse(AsText(asset)).Find("tree")->AsString());
    std::vector<Mat4> blades;
    tree.GetAll(blades);
    EXPECT_GT(blades.size(), 100u);
    for (const Mat4& blade : blades) {
        // Taking off the grass's own position and the ground's height leaves the offset from the
        // centre. The hill begins at x = 6, outside the radius of 5, so y stays near 0.
        const Vec3 spot = Vec3(blade[3]) - Vec3(100, 2, 0);
        ASSERT_NEAR(spot.y, 0, 0.1);
        ASSERT_LT(glm::length(spot), 5.01);
        ASSERT_GT(std::abs(spot.x), 1);
    }
}

TEST_F(SceneryRecipesTest, BadRecipesAreRefused) {
    for (const char* recipe : {R"({"make": "model"})", R"({"make": "model", "parts": [{"profile": []}]})",
                               R"({"make": "model", "parts": [{"profile": [[1, 0], [1, 1]], "copies": 2000000000}]})",
                               R"({"make": "terrain", "cells": 0})", R"({"make": "grass"})",
                               R"({"make": "grass", "mesh": "builtin:Plane", "perSquareUnit": 1e30})"})
        EXPECT_THROW(Make(recipe), Error) << recipe;
}

} // namespace
} // namespace vantor::pack
