/*
 * Checks what scripts can reach through the Lua libraries of a LuaState: no process or native
 * library functions, text chunks only, and a dofile and loadfile that read the game's modules
 * instead of the disk. The fixture installs a loader that answers from Modules and records each
 * request in Asked, then moves the process into a folder with files of its own. Tests evaluate Lua
 * expressions through Eval and compare the resulting text or error. The working directory is
 * shared by the whole process, so the fixture puts it back at the end.
 */
#include "binding/LuaState.h"

#include "binding/Stack.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace vantor::binding {
namespace {

/// A state whose game holds a few modules, started in a folder that holds files of the same names.
struct LuaStateTest : testing::Test {
    LuaStateTest() {
        // The name is recorded before the lookup, so Asked also holds requests that found nothing.
        // The lambda captures the fixture and may be called only while Modules and Asked exist.
        State->SetModuleLoader([this](const std::string& name, std::string&) -> std::optional<Bytes> {
            Asked.push_back(name);
            const auto module = Modules.find(name);
            return module == Modules.end() ? std::nullopt : std::optional<Bytes>(ToBytes(module->second));
        });
        // Running either file would leave two traces: the global reached, and the result 'outside'
        // where the module of the same name returns 'panel'.
        for (const char* name : {"outside.lua", "ui/panel.lua"})
            Started.Write(name, "reached = true return 'outside'");
        std::filesystem::current_path(Started.GetPath());
    }
    // The body runs before Started is destroyed, so the process has left the folder by then.
    ~LuaStateTest() override { std::filesystem::current_path(mBefore); }

    /// The value of the expression as text, or the error's first line.
    std::string Eval(std::string_view expression) const {
        std::string result;
        const Outcome outcome = State->Protected([&](lua_State* lua) {
            // tostring uses only its first argument, so an expression with several results shows
            // the first; tests wrap it in select(2, ...) to see the second.
            const std::string chunk = "return tostring(" + std::string(expression) + ")";
            if (luaL_loadstring(lua, chunk.c_str()) != LUA_OK)
                lua_error(lua);
            lua_call(lua, 0, 1);
            result = ViewString(lua, -1);
        });
        // Without a line break, find gives npos and substr keeps the whole message.
        return outcome ? result : outcome.error.substr(0, outcome.error.find('\n'));
    }

    const std::shared_ptr<LuaState> State = LuaState::Create();
    std::map<std::string, std::string, std::less<>> Modules = {
        {"ui/panel", "return 'panel', (reached and 'reached' or 'alone')"},
        {"yields", "return 1 + coroutine.yield('paused')"},
        {"broken", "return )"},
    };
    std::vector<std::string> Asked;
    const test::TempFolder Started;

private:
    // Read while members are initialised, which is before the constructor's body changes the
    // directory.
    const std::filesystem::path mBefore = std::filesystem::current_path();
};

TEST_F(LuaStateTest, NoScriptStartsAProcessOrLoadsNativeCode) {
    const std::string marker = Started / "started";
    // Lua names the nil field in its error, which shows that the function itself is missing and
    // not that the command failed.
    const std::pair<std::string, std::string> calls[] = {
        {"os.execute('touch " + marker + "')", "field 'execute'"},
        {"io.popen('touch " + marker + "')", "field 'popen'"},
        {"package.loadlib('libc.so.6', '*')", "field 'loadlib'"},
    };
    for (const auto& [call, named] : calls) {
        const std::string error = Eval(call);
        EXPECT_NE(error.find("attempt to call a nil value (" + named + ")"), std::string::npos) << error;
    }
    EXPECT_FALSE(std::filesystem::exists(marker));

    // The virtual machine does not check a binary chunk, and a crafted one is as good as native code.
    Modules["compiled"] = Eval("string.dump(function() return 1 end)");
    // The "b" is taken out of the requested mode: 'b' becomes '', which refuses text as well, and
    // 'bt' becomes 't'. An empty chunk counts as text. The last two rows pass nil as the
    // environment: a count of 1 means the chunk loaded, as a failure would give nil and a message,
    // and the global x then fails on the nil _ENV. An explicit nil must therefore not be treated
    // like a missing argument.
    const std::pair<const char*, const char*> binaries[] = {
        {"select(2, load(string.dump(function() end)))", "attempt to load a binary chunk (mode is 't')"},
        {"select(2, load(string.dump(function() end), 'dumped', 'b'))", "attempt to load a binary chunk (mode is '')"},
        {"select(2, load(function() return nil end, 'empty', 'b'))", "attempt to load a text chunk (mode is '')"},
        {"select(2, loadfile('compiled.lua'))", "attempt to load a binary chunk (mode is 't')"},
        {"select(2, pcall(require, 'compiled'))", "attempt to load a binary chunk (mode is 't')"},
        {"load('return ...', 'text', 't', {})(5)", "5"},
        {"select('#', load('return x', 'text', 'bt', nil))", "1"},
        {"select(2, pcall(load('return x', 'text', 'bt', nil)))", "attempt to index a nil value (upvalue '_ENV')"},
    };
    for (const auto& [expression, result] : binaries)
        EXPECT_NE(Eval(expression).find(result), std::string::npos) << expression << ": " << Eval(expression);
    // What scripts and their tools use of the same libraries stays.
    EXPECT_EQ(Eval("type(os.time) .. type(os.remove) .. type(io.open) .. type(io.write) .. type(debug.traceback) "
                   ".. type(require)"),
              "functionfunctionfunctionfunctionfunctionfunction");
}

TEST_F(LuaStateTest, DofileAndLoadfileReadTheGamesScriptsAlone) {
    EXPECT_EQ(Eval("dofile('ui/panel.lua')"), "panel");
    EXPECT_EQ(Eval("select(2, dofile('ui/panel.lua'))"), "alone");
    // The table passed as environment supplies the chunk's globals, so the module sees reached
    // there and its second result changes from 'alone'.
    EXPECT_EQ(Eval("select(2, loadfile('ui/panel.lua', 't', {reached = true})())"), "reached");
    EXPECT_EQ(Eval("(function() local run = coroutine.wrap(dofile) return run('yields.lua') .. run(41) end)()"),
              "paused42");
    // Drops the names recorded by the successful loads above, so that the later check covers the
    // refused names alone.
    Asked.clear();

    // Each a file of the folder that the client was started in, or a name that no module entry has.
    for (const std::string& name :
         {std::string("outside.lua"), Started / "outside.lua", std::string("ui/panel"), std::string("ui.panel"),
          std::string("./ui/panel.lua"), std::string("/ui/panel.lua"), std::string("ui//panel.lua"),
          std::string("..\\outside.lua"), std::string("absent.lua")}) {
        const std::string message = "cannot open " + name + ": no such file among the game's scripts";
        // Long brackets keep the backslash of "..\\outside.lua" from being read as a Lua escape.
        EXPECT_EQ(Eval("select(2, pcall(dofile, [[" + name + "]]))"), message);
        EXPECT_EQ(Eval("(function(chunk, why) return tostring(chunk) .. why end)(loadfile([[" + name + "]]))"),
                  "nil" + message);
    }
    // Each name is tried twice, by dofile and by loadfile, but only outside.lua and absent.lua
    // reach the loader, with their ending removed. The other seven are refused before it is asked.
    EXPECT_EQ(Asked, (std::vector<std::string>{"outside", "outside", "absent", "absent"}));
    // Still nil, so no file of the folder ran, and the environment given to loadfile above did not
    // leak into the globals.
    EXPECT_EQ(Eval("reached"), "nil");

    // loadfile returns a syntax error as its second result while dofile raises it; the text is the
    // same and starts with the script's file name.
    EXPECT_EQ(Eval("select(2, loadfile('broken.lua'))"), "broken.lua:1: unexpected symbol near ')'");
    EXPECT_EQ(Eval("select(2, pcall(dofile, 'broken.lua'))"), "broken.lua:1: unexpected symbol near ')'");
    // Lua's own would read the standard input.
    EXPECT_NE(Eval("dofile()").find("bad argument #1 to 'dofile'"), std::string::npos);
}

} // namespace
} // namespace vantor::binding
