/*
 * Exercises AppInterface from C++ while scripts have replaced its functions, then again after a
 * game state change has reloaded the scripts. One client carries both halves, so the replacements
 * must be used before that change.
 */
#include "core/AppInterface.h"

#include "core/GameStateMachine.h"
#include "engine/audio/AudioListener.h"
#include "engine/world/SceneObject.h"
#include "support/TestClient.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

// The count goes up when the routine resumes from a yield, so reaching the first yield adds
// nothing.
engine::Routine CountFrames(int& frames) {
    for (;; ++frames)
        co_yield engine::NextFrame;
}

TEST(AppInterface, ScriptsStandInForTheHostUntilTheyAreLoadedAgain) {
    int frames = 0;
    test::TestClient client;
    client.Boot();
    client.Run(R"(local App = VantorClient.AppInterface
        App.StartCoroutine = function() return 5 end
        App.StopCoroutine = function(handle) stopped = handle end
        App.AddComponent = function(class) return Engine.SceneObject("elsewhere"):AddComponent(class) end)");
    AppInterface::StopCoroutine(AppInterface::StartCoroutine(CountFrames(frames)));
    EXPECT_EQ(client.Eval("stopped"), "5");
    EXPECT_EQ(AppInterface::AddComponent<engine::AudioListener>()->GetName(), "elsewhere");

    client.Run("VantorClient.GameTool.ChangeGameState(3)");
    EXPECT_TRUE(GameStateMachine::Instance().IsIn(GameStateID::Loading));
    ASSERT_TRUE(client.StepUntil([] { return GameStateMachine::Instance().IsIn(GameStateID::Playing); }));
    const engine::RoutineId id = AppInterface::StartCoroutine(CountFrames(frames));
    client.Step(2);
    AppInterface::StopCoroutine(id);
    client.Step(2);
    EXPECT_EQ(frames, 2);
    EXPECT_NE(AppInterface::AddComponent<engine::AudioListener>()->GetName(), "elsewhere");
}

} // namespace
} // namespace vantor
