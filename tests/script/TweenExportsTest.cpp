/*
 * Exports tweens to a Lua state and checks that a script can chain settings on one, drop its last
 * reference to it, and still have it run to its end.
 */
#include "binding/Exports.h"
#include "engine/tween/Tweens.h"
#include "script/engine/EngineExports.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(TweenExportsTest, ScriptsChainSettingsOnATweenThatTheyNeedNotKeep) {
    test::TestEngine world;
    const auto state = binding::LuaState::Create();
    float value = 0;
    state->Protected([&](lua_State* lua) {
        binding::Exports exports(lua);
        ExportTweens(exports);
        const auto set = [&](float now) { value = now; };
        binding::Push(lua, engine::StartTween(
                               nullptr, [] { return 0.0f; }, set, 8.0f, 1));
        lua_setglobal(lua, "tween");
    });
    // The chained calls must give back the very same object. Collecting garbage then shows that
    // the tween and its callback live on without the script.
    EXPECT_TRUE(state->DoString(R"(
        local chained = tween:SetEase(1):SetLoops(2):SetDelay(1):OnComplete(function() done = true end)
        assert(rawequal(chained, tween))
        tween, chained = nil
        collectgarbage())"));
    // After the delay of 1 and a first loop of 1, the second loop is 0.25 through: 8 * 0.25 = 2.
    world.Step(1, 2.25f);
    EXPECT_EQ(value, 2);
    world.Step(1, 1);
    EXPECT_TRUE(state->DoString("assert(done)"));
}

} // namespace
} // namespace vantor
