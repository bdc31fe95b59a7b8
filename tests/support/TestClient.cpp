/*
 * Writes the configuration and scripts of a client into its App folder, starts it by loading the
 * host's scene, and talks to it through its Lua state. Changes to Config and scripts belong before
 * Launch, which writes the files out.
 */
#include "support/TestClient.h"

#include "base/Files.h"
#include "base/Json.h"
#include "core/GameStateMachine.h"
#include "engine/world/Scenes.h"
#include "script/ScriptManager.h"

namespace vantor::test {

void TestClient::WriteScript(std::string_view path, std::string_view source) const {
    App.Write(fmt::format("scripts/{}.lua", path), source);
}

void TestClient::Launch() {
    std::string members;
    for (const auto& [key, value] : Config)
        members += fmt::format("{}{}: {}", members.empty() ? "" : ", ", Json::Quote(key), Json::Quote(value));
    App.Write("packaged/config.game", "{" + members + "}");
    App.Write("packaged/info.game", R"({"decode": "0"})");
    if (!FileExists(App / "scripts/main.lua"))
        WriteScript("main", "return setmetatable({}, {__index = function() return function() end end})");
    engine::Scenes::Get().Load("default");
}

void TestClient::Boot() {
    Launch();
    const auto isPlaying = [] { return GameStateMachine::Instance().IsIn(GameStateID::Playing); };
    // The logged error ends the wait early, so a broken main script does not use up the whole time
    // limit. The second check then tells success from that failure.
    if (!StepUntil([&] { return isPlaying() || Logged.Has("Load main.lua Error!"); }) || !isPlaying())
        throw Error("the client did not reach Playing");
}

void TestClient::Run(std::string_view source) {
    binding::LuaState* state = ScriptManager::Instance().GetLuaState();
    if (const binding::Outcome outcome = state ? state->DoString(source) : binding::Outcome(); !outcome)
        throw Error("script failed: {}", outcome.error);
}

std::string TestClient::Eval(std::string_view expression) {
    // rawset goes past any metatable on _G that guards new globals. The inner parentheses cut the
    // expression to one value, so a call that returns nothing gives "nil" rather than an error.
    Run(fmt::format("rawset(_G, '_evaluated', tostring(({})))", expression));
    std::string text;
    ScriptManager::Instance().GetLuaState()->Protected([&](lua_State* lua) {
        lua_getglobal(lua, "_evaluated");
        text = binding::Read<std::string>(lua, 1);
    });
    return text;
}

} // namespace vantor::test
