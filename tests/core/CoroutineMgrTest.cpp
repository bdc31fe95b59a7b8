/*
 * Checks that a routine started through CoroutineMgr survives a scene load and runs until it is
 * stopped.
 */
#include "core/CoroutineMgr.h"

#include "engine/world/Scenes.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

engine::Routine CountFrames(int* count) {
    for (;; ++*count)
        co_yield engine::NextFrame;
}

TEST(CoroutineMgrTest, RoutinesOutliveSceneLoadsUntilTheyAreStopped) {
    test::TestEngine engine;
    engine.App.Write("scenes/empty.json", R"({"objects": []})");
    int stopped = 0, kept = 0;
    CoroutineMgr::StopCoroutine(CoroutineMgr::StartCoroutine(CountFrames(&stopped)));
    CoroutineMgr::StartCoroutine(CountFrames(&kept));
    engine::Scenes::Get().Load("empty");
    engine.Step(2);
    CoroutineMgr::StopAllCoroutines();
    engine.Step();
    // The first routine is stopped before a frame passes and stays at 0; the second counts the two
    // steps after the load, and the step after StopAllCoroutines adds nothing.
    EXPECT_EQ(std::pair(stopped, kept), std::pair(0, 2));
}

} // namespace
} // namespace vantor
