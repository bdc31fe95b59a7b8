#include "engine/world/SceneObject.h"
#include "script/ScriptManager.h"
#include "support/ScriptBench.h"

namespace vantor::bench {
namespace {

constexpr int kCalls = 200'000;
constexpr const char* kHandWritten = "HandWritten";

/// The textbook way to write Transform:SetPosition.
int SetPositionByHand(lua_State* lua) {
    engine::Transform* transform = *static_cast<engine::Transform**>(luaL_checkudata(lua, 1, kHandWritten));
    const auto x = static_cast<float>(luaL_checknumber(lua, 2));
    const auto y = static_cast<float>(luaL_checknumber(lua, 3));
    const auto z = static_cast<float>(luaL_checknumber(lua, 4));
    transform->SetLocalPosition({x, y, z});
    return 0;
}

// Both functions are called from a local, so that the figure is the function's own cost. What finding a method
// adds is measured in FacadeBench.
VANTOR_BENCHMARK(BoundMethod) {
    test::TestClient client;
    client.Boot();
    ScriptManager::Instance().GetLuaState()->Protected([](lua_State* lua) {
        *static_cast<engine::Transform**>(lua_newuserdata(lua, sizeof(void*))) =
            &engine::SceneObject::Create("by hand").GetTransform();
        luaL_newmetatable(lua, kHandWritten);
        lua_setmetatable(lua, -2);
        lua_setglobal(lua, "ByHand");
        lua_register(lua, "SetPositionByHand", SetPositionByHand);
    });
    test::TestClient::Run("Bound = Engine.SceneObject('bound').transform");
    const auto bound = MakeScriptLoop("local t, f = Bound, Bound.SetPosition", "f(t, 1.5, 2.5, 3.5)", kCalls);
    const auto byHand = MakeScriptLoop("local t, f = ByHand, SetPositionByHand", "f(t, 1.5, 2.5, 3.5)", kCalls);

    ReportAtMost("binding: a method of three numbers / the same by hand", TimeRatio(bound, byHand, 40), 0.8);
    ReportAtMost("binding: allocations of those calls", AllocationsOf(bound) + LuaHeapGrowthOf(bound), 0);
}

} // namespace
} // namespace vantor::bench
