/*
 * Prepares Lua scenes and loops in a running client and measures what a piece of work costs in C++
 * allocations and Lua heap. The Add functions make the globals that the matching loops read, so
 * they have to run before those loops do. The loops themselves are compiled by MakeScriptLoop, and
 * CostOf can then measure them as it can any other callable.
 */
#include "support/figures/ScriptFigures.h"

#include "engine/world/SceneObject.h"
#include "script/ScriptManager.h"
#include "support/figures/Allocations.h"
#include "support/figures/ScriptLoop.h"

namespace vantor::test {
namespace {

// The key of the metatable in the Lua registry. Creating the userdata and checking it must use the
// same name, or the check rejects the argument.
constexpr const char* kHandWritten = "HandWritten";

/// The textbook way to write Transform:SetPosition.
int SetPositionByHand(lua_State* lua) {
    // The userdata holds only a pointer to the transform, hence the double indirection, and does
    // not own it. luaL_checkudata raises a Lua error for any other kind of value, so the cast is
    // reached only with the right one.
    engine::Transform* transform = *static_cast<engine::Transform**>(luaL_checkudata(lua, 1, kHandWritten));
    const auto x = static_cast<float>(luaL_checknumber(lua, 2));
    const auto y = static_cast<float>(luaL_checknumber(lua, 3));
    const auto z = static_cast<float>(luaL_checknumber(lua, 4));
    transform->SetLocalPosition({x, y, z});
    return 0;
}

// Overrides nothing, so what it costs is only what the engine spends on having a component.
class Idle : public engine::Component {};

} // namespace

// Runs the work three times. The two costs are taken in separate runs, so that measuring one
// cannot disturb the other.
Cost CostOf(const std::function<void()>& work) {
    work();
    Cost cost{.allocations = AllocationsOf(work)};
    cost.luaBytes = LuaHeapGrowthOf(work);
    return cost;
}

SetPositionLoops MakeSetPositionLoops(int calls) {
    ScriptManager::Instance().GetLuaState()->Protected([](lua_State* lua) {
        *static_cast<engine::Transform**>(lua_newuserdata(lua, sizeof(void*))) =
            &engine::SceneObject::Create("by hand").GetTransform();
        // The new metatable lies on top of the userdata, so the userdata is at -2. Setting it pops
        // the metatable, which leaves the userdata on top for lua_setglobal to take.
        luaL_newmetatable(lua, kHandWritten);
        lua_setmetatable(lua, -2);
        lua_setglobal(lua, "ByHand");
        lua_register(lua, "SetPositionByHand", SetPositionByHand);
    });
    TestClient::Run("Bound = Engine.SceneObject('bound').transform");
    // Both loops have the same shape and arguments and differ only in `t` and `f`, so their
    // difference is that of the two functions.
    return {.bound = MakeScriptLoop("local t, f = Bound, Bound.SetPosition", "f(t, 1.5, 2.5, 3.5)", calls),
            .byHand = MakeScriptLoop("local t, f = ByHand, SetPositionByHand", "f(t, 1.5, 2.5, 3.5)", calls)};
}

void AddPlacementSubject() {
    TestClient::Run(R"(
        Subject = Engine.SceneObject("subject").transform
        Subject.parent = Engine.SceneObject("parent").transform
        Engine.SceneObject("ground"):AddComponent(Engine.BoxCollider)
    )");
}

// `i` is the loop's own variable, so the values that use it change from round to round. The assert
// makes the loop fail if the ray misses the ground, rather than time a cast that finds nothing.
std::function<void()> MakePlacementLoop() {
    return MakeScriptLoop(kPlacementSetUp, R"(
        t:SetGlobalPosition(i, y, z) t:GetGlobalPosition() t:SetPositionY(y) t:SetScale(x, y, z) t:GetScale()
        t:SetRotation(x, i, z) t:GetRotation() t:SetGlobalRotation(x, y, z) t:GetGlobalRotation()
        t:SetLookDir(x, y, z) t:SetLookAt(x, y, z) t:ResetPRS() assert(t:GetHeightByRaycast(0, 0, 1) > 0)
    )",
                          10'000);
}

// Fill lays boxes of one unit in rows of 100: id 250 gets x = 50 - 50 = 0 and z = 2 - 50 = -48.
// The 10,000 boxes of `Many` thus spread from -50 to about 50 both ways around the origin, while
// those of `Few` stay at the far edge near z = -50.
void AddVisibilityManagers() {
    TestClient::Run(R"(
        local object = Engine.SceneObject("camera")
        object.tag = "MainCamera"
        Eye = object:AddComponent(Engine.Camera).transform
        function Fill(index, count)
            local manager = VantorClient.FrustumCullingManager.CreateCullingManager(index, 0)
            manager:RegisterLuaHandler(function() end)
            for id = 1, count do
                local x, z = id % 100 - 50, id // 100 - 50
                manager:AddEntity(id, x, 0, z, x + 1, 1, z + 1)
            end
            return manager
        end
        Few, Many = Fill(1, 100), Fill(2, 10000)
    )");
}

// `i * 10` runs from 10 to 720, which in degrees is two full turns.
std::function<void()> MakeTurningVisibilityLoop() {
    return MakeScriptLoop("", "Eye:SetRotation(0, i * 10, 0) Many:Update()", 72);
}

// The script has to be written before Boot, which runs it. Its __index answers any missing key
// with the empty function, so whatever the client looks up in the returned table can be called and
// does nothing.
void BootIdleClient(TestClient& client) {
    client.WriteScript("main", R"(
        local host, nothing = VantorClient.HostLuaDelegate.initstance, function() end
        host:setLuaToHostTickCallBack(nothing)
        host:setLuaToHostFixedCallBack(nothing)
        host:setLuaToHostLateCallBack(nothing)
        return setmetatable({}, {__index = function() return nothing end})
    )");
    client.Boot();
}

void AddIdleObjects(int count, engine::Transform* parent) {
    for (int i = 0; i < count; ++i)
        engine::SceneObject::Create("idle", parent).AddComponent<Idle>();
}

} // namespace vantor::test
