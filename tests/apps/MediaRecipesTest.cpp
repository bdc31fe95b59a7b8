/*
 * Packs a small source folder whose ".make" recipes ask for a navigation mesh or a film, then
 * opens the result with the engine's own loaders. The fixture joins that source folder to a test
 * engine whose App folder receives the pack, so a test writes its sources first, calls Pack, and
 * only then loads. Recipes that name an unusable mesh must make Pack throw.
 */
#include "engine/navigation/NavMesh.h"
#include "engine/video/VideoDecoder.h"
#include "pack/Packer.h"
#include "support/TestBundles.h"

#include <gtest/gtest.h>

namespace vantor::pack {
namespace {

/// Flat ground with the corners (0, 0), (-40, 0) and (0, 40), once it is mirrored into our space.
constexpr std::string_view kGround = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
    "nodes": [{"mesh": 0}], "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"}],
    "bufferViews": [{"buffer": 0, "byteLength": 36}], "buffers": [{"byteLength": 36,
    "uri": "data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAAAAAAAAAAAAACBCAAAgQgAAAAAAAAAA"}]})";

struct MediaRecipesTest : testing::Test, test::TestEngine {
    void Pack() {
        Source.Write("config.json", "{}");
        PackApplication(Content::Read({Source.GetPath()}), App.GetPath());
    }

    test::TempFolder Source;
};

TEST_F(MediaRecipesTest, PlacedMeshesAreBakedIntoGroundThatTheClientWalks) {
    Source.Write("map.ab/terrain.gltf", kGround);
    // The ground's x scale of -1 turns its corners to (0, 0), (40, 0) and (0, 40), at height 2.
    // The cube, 10 long and turned by 90 degrees, becomes a wall at x = 10 from z = 0 to z = 10.
    // The straight way along z = 5 is therefore blocked, and the turn lies at 10 plus the agent's
    // radius of 1, which is z = 11.
    Source.Write("map.ab/ground.json.make", R"({"make": "navigation", "agentRadius": 1, "meshes": [
        {"mesh": "terrain.gltf", "scale": [-1, 1, 1], "position": [0, 2, 0]},
        {"mesh": "builtin:cube", "position": [10, 3, 5], "rotation": [0, 90, 0], "scale": [10, 2, 1]}]})");
    Pack();
    engine::NavMesh::AddNavMeshData(test::LoadAsset<engine::NavMeshData>(*this, "map.ab", "ground"));
    const std::vector<Vec3> path = engine::NavMesh::CalculatePath({5, 2, 5}, {15, 2, 5}, 0.1f);
    ASSERT_GE(path.size(), 3u);
    EXPECT_NEAR(path[1].z, 11, 0.6f) << "round the end of the wall";
}

TEST_F(MediaRecipesTest, ABadNavigationRecipeIsRefused) {
    // A file that does not exist, an unknown built-in name, and the very file that this recipe is
    // to make.
    for (const char* mesh : {"absent.glb", "builtin:nothing", "ground.json"}) {
        Source.Write("map.ab/ground.json.make",
                     fmt::format(R"({{"make": "navigation", "meshes": [{{"mesh": "{}"}}]}})", mesh));
        EXPECT_THROW(Pack(), Error) << mesh;
    }
}

TEST_F(MediaRecipesTest, AFilmIsGenerated) {
    Source.Write("packaged/video/intro.mp4.make", R"({"make": "film", "width": 32, "seconds": 0.5, "tone": true})");
    Pack();
    const std::atomic<bool> cancelled = false;
    const auto film = engine::OpenVideo(App / "packaged/video/intro.mp4", cancelled);
    EXPECT_TRUE(film->ReadSound());
    engine::VideoFrame frame;
    while (film->ReadFrame(frame))
        EXPECT_EQ(frame.width, 32);
    // The loop has run to the end of the film, so this is the end of its last frame, which must
    // match the recipe's half second.
    EXPECT_NEAR(frame.endTime, 0.5, 1e-6);
}

} // namespace
} // namespace vantor::pack
