/*
 * Turns pieces of Lua source into a C++ callable that runs them in a loop, and measures how far
 * some work grows the Lua heap. The source is compiled once, when the loop is made, so running it
 * costs no compiling.
 */
#include "support/figures/ScriptLoop.h"

#include "base/Error.h"
#include "script/ScriptManager.h"
#include "support/TestClient.h"

namespace vantor::test {

namespace {

std::function<void()> RunLoop(std::string_view script) {
    TestClient::Run(script);
    binding::LuaFunction loop;
    ScriptManager::Instance().GetLuaState()->Protected([&](lua_State* lua) {
        lua_getglobal(lua, "Loop");
        loop = binding::LuaFunction(lua, 1);
    });
    // The function is held by the callable itself, so a later loop that overwrites the global
    // `Loop` does not change this one.
    return [loop] {
        if (const binding::Outcome outcome = loop.Call(); !outcome)
            throw Error("{}", outcome.error);
    };
}

} // namespace

std::function<void()> MakeScriptLoop(std::string_view setUp, std::string_view body, int count) {
    // `setUp` is inside the function, so it runs again on each call, before the first round.
    return RunLoop(fmt::format("Loop = function() {} for i = 1, {} do {} end end", setUp, count, body));
}

std::function<void()> MakeClosureLoop(std::string_view setUp, std::string_view body, int count) {
    return RunLoop(fmt::format("{} Loop = function() for i = 1, {} do {} end end", setUp, count, body));
}

double LuaHeapGrowthOf(const std::function<void()>& work) {
    // Lua gives its heap size as whole kilobytes and the bytes left over: 3 and 512 make 3 * 1024
    // + 512 = 3,584.
    const auto size = [lua = ScriptManager::Instance().GetLuaState()->GetMainThread()] {
        return lua_gc(lua, LUA_GCCOUNT, 0) * 1024.0 + lua_gc(lua, LUA_GCCOUNTB, 0);
    };
    const double before = size();
    work();
    return size() - before;
}

} // namespace vantor::test
