#include "script/ScriptHost.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/ScopeExit.h"
#include "base/Text.h"
#include "core/config/GameConfig.h"
#include "core/io/FileUtils.h"
#include "engine/world/Time.h"

#include <cstdio>

namespace vantor {

using binding::LuaFunction;

namespace {

/// The load of "main" that the count hook bounds. Loads run on the main thread, one at a time.
struct MainLoad {
    bool running = false;
    std::chrono::steady_clock::time_point deadline;
    std::chrono::milliseconds bound{0};
};
MainLoad gMainLoad;

/// A coroutine made during the load has the hook too; it removes itself there once the load is over.
void BoundMainLoad(lua_State* lua, lua_Debug*) {
    if (!gMainLoad.running)
        return static_cast<void>(lua_sethook(lua, nullptr, 0, 0));
    if (std::chrono::steady_clock::now() < gMainLoad.deadline)
        return;
    // From now on at every instruction, so that a protected call inside the load cannot keep it going.
    lua_sethook(lua, BoundMainLoad, LUA_MASKCOUNT, 1);
    luaL_error(lua, "the load of main ran past %f seconds", static_cast<lua_Number>(gMainLoad.bound.count()) / 1000);
}

/// Instructions between two looks at the clock: a few microseconds' worth.
constexpr int kInstructionsPerLook = 10'000;

} // namespace

void ScriptHost::OpenState(binding::LuaState::ModuleLoader loader) {
    Close();
    mState = binding::LuaState::Create();
    mState->SetModuleLoader(std::move(loader));
    mState->SetErrorHook([this](const std::string& message) { OnError(message); });
}

void ScriptHost::Close() {
    Tell(mErrors.Flush());
    if (const std::shared_ptr<binding::LuaState> old = std::exchange(mState, nullptr))
        old->Retire();
}

std::optional<std::string> ScriptHost::OnLoadComplete() {
    if (!mState)
        return "there is no script state";
    binding::LuaTable main;
    std::string returned;
    const binding::Outcome ran = mState->Protected([&](lua_State* lua) {
        gMainLoad = {true, std::chrono::steady_clock::now() + mMainLoadBound, mMainLoadBound};
        lua_sethook(lua, BoundMainLoad, LUA_MASKCOUNT, kInstructionsPerLook);
        const ScopeExit unhook([lua] {
            gMainLoad.running = false;
            lua_sethook(lua, nullptr, 0, 0);
        });
        lua_getglobal(lua, "require");
        lua_pushliteral(lua, "main");
        lua_call(lua, 1, 1);
        if (lua_istable(lua, 1))
            main = binding::LuaTable(lua, 1);
        // `require` gives true for a module that returns nothing.
        else if (lua_isnil(lua, 1) || (lua_isboolean(lua, 1) && lua_toboolean(lua, 1)))
            returned = "nothing";
        else
            returned = fmt::format("a {}", luaL_typename(lua, 1));
    });
    if (!main) {
        // Without the traceback, which the hook has logged already.
        const std::string why =
            !ran ? std::string(ran.error.substr(0, ran.error.find("\nstack traceback:")))
                 : fmt::format(
                       "it returned {}, not a table{}", returned,
                       returned == "nothing" ? R"(: end it with the table of its functions, as in "return main")" : "");
        Log::Error("{}: Load main.lua Error! {}", mName, why);
        return why;
    }
    mUpdate = main.Get<LuaFunction>("Update");
    mLateUpdate = main.Get<LuaFunction>("LateUpdate");
    mMainTable = std::move(main);
    return std::nullopt;
}

void ScriptHost::OnUpdate() const {
    mUpdate.Call();
}

void ScriptHost::OnLateUpdate() const {
    mLateUpdate.Call();
}

LuaFunction ScriptHost::FindFunction(std::string_view name) const {
    LuaFunction function = mMainTable.Get<LuaFunction>(name);
    if (!function && IsLoadFinish())
        Log::Error("{} : Function {} Not Found!", mName, name);
    return function;
}

void ScriptHost::OnError(const std::string& message) {
    Tell(mErrors.Take(message, engine::Time::GetRealTime()));
    // An error of the handler itself is told, and not handed to it again.
    if (!IsLoadFinish() || mIsHandling)
        return;
    mIsHandling = true;
    const ScopeExit handled([this] { mIsHandling = false; });
    mState->Protected([&](lua_State* lua) {
        // Raw, since games often make reading an unset global an error.
        lua_pushglobaltable(lua);
        lua_pushliteral(lua, "__G__TRACKBACK__");
        if (lua_rawget(lua, 1) == LUA_TFUNCTION) {
            binding::Push(lua, message);
            lua_call(lua, 1, 0);
        }
    });
}

void ScriptHost::Tell(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        Log::Warning("{}", text);
        // A game in development must see its mistakes even with the log off, as a game's first configuration has it.
        if (!Log::IsEnabled() && GameConfig::IsDevMode())
            fmt::print(stderr, "[script error] {}\n", text);
    }
}

void ScriptHost::DoString(std::string_view source) {
    if (!mState)
        Init();
    mState->DoString(source);
}

int ScriptHost::GetLuaErrorHandler() const {
    return mState ? mState->GetErrorHandlerRef() : 0;
}

int ScriptHost::GetMemory() const {
    return ControlCollector(LUA_GCCOUNT, 0);
}

int ScriptHost::RunGC(int step) const {
    return ControlCollector(step == 0 ? LUA_GCCOLLECT : LUA_GCSTEP, step);
}

void ScriptHost::StopGC() const {
    ControlCollector(LUA_GCSTOP, 0);
}

int ScriptHost::ControlCollector(int operation, int argument) const {
    int answer = 0;
    if (mState) // Protected, because collecting runs the scripts' finalisers.
        mState->Protected([&](lua_State* lua) { answer = lua_gc(lua, operation, argument); });
    return answer;
}

std::string ScriptHost::ToModulePath(std::string_view moduleName) {
    return ReplaceAll(moduleName, ".", "/") + ".lua";
}

std::optional<Bytes> ScriptHost::ReadRawModule(const std::string& folder, const std::string& moduleName,
                                               std::string& whyNot) {
    // Such a name may load here and still be missing from the archives that players get.
    if (moduleName != ToLower(moduleName))
        Log::Warning("大写脚本名字:{}", moduleName);
    const std::string path = ToModulePath(moduleName);
    std::optional<Bytes> source = ReadFile(FileUtils::CombinePath(folder, path));
    if (!source) // A folder of the same name in another case works on some systems, and on a phone does not.
        for (const std::string& file : ListFiles(folder, Depth::All))
            if (ToLower(file) == ToLower(path))
                whyNot = fmt::format("{} differs from {} only by case", file, path);
    return source;
}

} // namespace vantor
