#include "binding/LuaState.h"

#include "base/Log.h"
#include "base/ScopeExit.h"
#include "base/Text.h"
#include "binding/BytesClass.h"
#include "binding/ClassTable.h"
#include "binding/Stack.h"

namespace vantor::binding {
namespace {

/// Lua counts C frames per coroutine, so calls that come back in through C++ need a limit of their own.
constexpr int kMaxCallDepth = 48;

LuaState*& OwnerOf(lua_State* thread) {
    return *static_cast<LuaState**>(lua_getextraspace(thread));
}

int AddTraceback(lua_State* lua) {
    StackGuard stack(lua);
    const std::string message = ClassTable::Of(lua).GetMissed().Explain(lua, luaL_tolstring(lua, 1, nullptr));
    luaL_traceback(lua, lua, message.c_str(), 1);
    lua_remove(lua, -2);
    return stack.Returns(1);
}

/// The message with the traceback of what the state is running, where there is room to write it.
std::string WithTraceback(lua_State* lua, const char* message) {
    if (!lua_checkstack(lua, 2))
        return message;
    luaL_traceback(lua, lua, message, 0);
    std::string traced(ViewString(lua, -1));
    lua_pop(lua, 1);
    return traced;
}

void LoadChunk(lua_State* lua, std::string_view source, const std::string& name) {
    source = SkipByteOrderMark(source);
    const StackGuard stack(lua, 1);
    if (luaL_loadbuffer(lua, source.data(), source.size(), ("@" + name).c_str()) != LUA_OK)
        lua_error(lua);
}

/// Makes the function on top of the stack, which it pops, the only searcher of package.searchers after the one for
/// package.preload. Lua's own would run a "main.lua" or load a library from wherever the process was started.
void SetOnlySearcher(lua_State* lua) {
    const StackGuard stack(lua, -1);
    const int searcher = lua_gettop(lua);
    lua_getglobal(lua, "package");
    lua_getfield(lua, -1, "searchers");
    for (lua_Integer i = luaL_len(lua, -1); i >= 3; --i) {
        lua_pushnil(lua);
        lua_rawseti(lua, -2, i);
    }
    lua_pushvalue(lua, searcher);
    lua_rawseti(lua, -2, 2);
    lua_pop(lua, 3);
}

} // namespace

LuaState::LuaState() : mLua(luaL_newstate()), mClasses(std::make_unique<ClassTable>()) {
    if (!mLua)
        throw std::bad_alloc();
    OwnerOf(mLua) = this;
}

LuaState::~LuaState() {
    mRetired = true;
    lua_close(mLua);
}

std::shared_ptr<LuaState> LuaState::Create() {
    const std::shared_ptr<LuaState> state(new LuaState());
    const Outcome opened = state->Protected([&](lua_State* lua) {
        luaL_openlibs(lua);
        state->mClasses->Open(lua);
        OpenBytesClass(lua);
        lua_pushcfunction(lua, AddTraceback);
        state->mErrorHandlerRef = luaL_ref(lua, LUA_REGISTRYINDEX);
        lua_pushcfunction(lua, Shielded<SearchModule>);
        SetOnlySearcher(lua);
    });
    if (!opened)
        throw Error("cannot open a script state: {}", opened.error);
    return state;
}

LuaState& LuaState::Of(lua_State* thread) {
    return *OwnerOf(thread);
}

Outcome LuaState::DoString(std::string_view source, const std::string& chunkName) {
    return Protected([&](lua_State* lua) {
        LoadChunk(lua, source, chunkName);
        lua_call(lua, 0, 0);
    });
}

// Always on the main thread of the state: a coroutine that is running may yield or die, the main thread cannot.
Outcome LuaState::RunProtected(Task task) {
    if (mRetired)
        return {};
    VANTOR_ASSERT(!NoScriptsHere::AreAnyOpen());
    const std::shared_ptr<LuaState> keepOpen = shared_from_this();
    Outcome outcome;
    if (mCallDepth < kMaxCallDepth && lua_checkstack(mLua, 3)) {
        const int base = lua_gettop(mLua);
        lua_pushcfunction(mLua, AddTraceback);
        lua_pushcfunction(mLua, Shielded<RunTask>);
        lua_pushlightuserdata(mLua, &task);
        ++mCallDepth;
        outcome.ok = lua_pcall(mLua, 1, 0, base + 1) == LUA_OK;
        --mCallDepth;
        if (!outcome.ok)
            outcome.error = lua_type(mLua, -1) == LUA_TSTRING ? ViewString(mLua, -1) : "error without a message";
        lua_settop(mLua, base);
    } else {
        outcome.error =
            WithTraceback(mLua, "stack overflow: calls between the scripts and the framework nest too deeply");
    }
    if (!outcome.ok)
        Report(outcome.error);
    return outcome;
}

int LuaState::RunTask(lua_State* lua) {
    const Task task = *static_cast<const Task*>(lua_touserdata(lua, 1));
    lua_settop(lua, 0);
    task.run(task.context, lua);
    return 0;
}

void LuaState::Report(const std::string& message) {
    if (!mErrorHook || mReporting)
        return Log::Warning("{}", message);
    mReporting = true;
    const ScopeExit done([this] { mReporting = false; });
    const ErrorHook hook = mErrorHook;
    hook(message);
}

int LuaState::SearchModule(lua_State* lua) {
    StackGuard stack(lua);
    const std::string name = luaL_checkstring(lua, 1);
    const ModuleLoader loader = Of(lua).mLoader;
    const std::optional<Bytes> source = loader ? loader(name) : std::nullopt;
    if (source)
        LoadChunk(lua, AsText(*source), name);
    else
        lua_pushfstring(lua, "\n\tno module '%s' among the game's scripts", name.c_str());
    return stack.Returns(1);
}

} // namespace vantor::binding
