/*
 * Plays the sample game inside the test and looks for what it leaves behind or walks through. Two
 * tests compare the objects, bundles and GPU objects held before and after repeated visits or
 * script reloads, with one full round played before the first count. The last one sends two
 * characters round a rock and towards a lake, checking their position at each frame.
 */
#include "engine/render/StaticBatch.h"
#include "engine/world/SceneObject.h"
#include "support/Pace.h"
#include "support/SampleGame.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace vantor {
namespace {

struct SampleMapTest : testing::Test, test::SampleGame {
    SampleMapTest() : SampleGame(engine::DisplayMode::Offscreen, 64, 36) {}

    /// Returns what was held on the map.
    Holdings VisitMap() {
        Show("lakeside");
        Step();
        EXPECT_TRUE(engine::SceneObject::Find("stage")->GetComponent<engine::StaticBatch>());
        // Counted before the return to the home screen, while the map is still loaded.
        const Holdings onMap = GetHoldings();
        Show("home");
        return onMap;
    }

    void ExpectHoldings(const Holdings& before) {
        // The counts on both sides of the comparison come from SettleHoldings, so that they are
        // taken in the same state.
        const Holdings after = SettleHoldings();
        EXPECT_EQ(after.objects, before.objects);
        EXPECT_EQ(after.bundles, before.bundles);
        EXPECT_EQ(after.gpuObjects, before.gpuObjects);
        EXPECT_EQ(Logged.Count("", Severity::Warning) + Logged.Count("", Severity::Error), 0);
    }
};

TEST_F(SampleMapTest, AHundredLoadsLeaveNothingBehind) {
    VisitMap(); // The first one compiles shaders and fills pools, which stay.
    const Holdings before = SettleHoldings();
    for (int visit = 0, visits = test::SoakRounds(100, 5); visit < visits; ++visit) {
        const Holdings onMap = VisitMap();
        // Without these two checks, a map that never loaded would pass as one that leaves nothing
        // behind.
        ASSERT_GT(onMap.bundles, before.bundles);
        ASSERT_GT(onMap.gpuObjects, before.gpuObjects);
    }
    ExpectHoldings(before);
}

TEST_F(SampleMapTest, ReloadingTheScriptsInRainAndACutSceneLeavesNothingBehind) {
    const auto playAndReload = [this] {
        SignIn();
        Show("lakeside");
        SampleGame::Run(R"(require("lib.task").start(function()
            local hud = Engine.SceneObject.Find("hud").transform
            require("tour").click(hud:Find("weather"))
            require("tour").click(hud:Find("beacon"))
        end))");
        // Waits until both the rain and the flight exist, so that the reload comes in the middle
        // of them and has something to clear away.
        Await("Engine.SceneObject.Find('rain') ~= nil and Engine.SceneObject.Find('flight') ~= nil");
        ReloadScripts();
    };
    playAndReload();
    const Holdings before = SettleHoldings();
    playAndReload();
    playAndReload();
    ExpectHoldings(before);
}

TEST(SampleWalkTest, HeroAndPreviewAvatarGoRoundARockAndStayOutOfTheLake) {
    constexpr Vec3 kRock(94, 0, 96), kBehindRock(91, 0.9f, 97.5f), kLakeBed(104, -0.5f, 109);
    test::SampleGame game(engine::DisplayMode::None, 1334, 750);
    for (const auto& [screen, role] : {std::pair("lakeside", "hero"), {"preview", "preview_avatar"}}) {
        SCOPED_TRACE(role);
        game.Show(screen);
        const engine::Transform& walker = engine::SceneObject::Find(role)->GetTransform();
        // Measured on the ground plane alone, so the heights given to the points above do not
        // count.
        const auto distanceTo = [&](Vec3 point) { return glm::length(Horizontal(walker.GetPosition() - point)); };
        const auto walkTo = [&](Vec3 goal, int cameraYaw) {
            game.Step();
            game.Run(fmt::format("Engine.Camera.main:GetComponent(VantorClient.CameraFollow):ChangeAngleBy(25, {})",
                                 cameraYaw));
            // Gives the camera 50 frames after its turn, so the tap is made from the new view.
            game.Step(50);
            game.Tap(goal);
            // Checked at each of the 300 frames, since a walker that cut through the rock or the
            // water could still end at the right place. A failed ASSERT leaves only this lambda,
            // not the test.
            for (int frame = 0; frame < 300; ++frame) {
                game.Step();
                ASSERT_GT(distanceTo(kRock), 0.8f);
                ASSERT_GT(walker.GetPosition().y, 0) << "under water";
            }
        };
        walkTo(kBehindRock, -60);
        EXPECT_LT(distanceTo(kBehindRock), 1);
        walkTo(kLakeBed, 40);
        // The goal lies below the water, where the walker must not go, so it can only come near:
        // within 6, against 1 for the point behind the rock.
        EXPECT_LT(distanceTo(kLakeBed), 6) << "on the shore";
        game.Show("home");
    }
}

} // namespace
} // namespace vantor
