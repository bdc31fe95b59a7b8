#include "binding/LuaState.h"

#include "base/Log.h"
#include "base/ScopeExit.h"
#include "base/Text.h"
#include "binding/BytesClass.h"
#include "binding/ClassTable.h"
#include "binding/Stack.h"

#include <algorithm>
#include <atomic>
#include <cstring>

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

/// The mode of Lua's load functions that a script's mode comes to: text or nothing. The virtual machine does not check
/// a binary chunk, and a crafted one reads and writes the process's memory at will, which is as good as native code.
const char* TextOnly(const char* mode) {
    return std::strchr(mode, 't') ? "t" : "";
}

void LoadChunk(lua_State* lua, std::string_view source, const std::string& name) {
    source = SkipByteOrderMark(source);
    const StackGuard stack(lua, 1);
    if (luaL_loadbufferx(lua, source.data(), source.size(), ("@" + name).c_str(), "t") != LUA_OK)
        lua_error(lua);
}

/// Lua's own load, its upvalue, for text chunks alone.
int LoadText(lua_State* lua) {
    const int given = lua_gettop(lua);
    const int passed = std::max(given, 3);
    lua_settop(lua, passed);
    lua_pushstring(lua, TextOnly(luaL_optstring(lua, 3, "bt")));
    lua_replace(lua, 3);
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    lua_call(lua, passed, LUA_MULTRET);
    return lua_gettop(lua);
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

/// What a downloaded script must not reach: these start processes and load native code, as binary chunks would (see
/// TextOnly). The rest of the standard libraries stays whole; docs/scripts.md says what of the device it reaches.
constexpr std::pair<const char*, const char*> kTakenAway[] = {
    {"os", "execute"}, {"io", "popen"}, {"package", "loadlib"}};

void TakeAwayProcessesAndLibraries(lua_State* lua) {
    const StackGuard stack(lua);
    for (const auto& [library, member] : kTakenAway) {
        lua_getglobal(lua, library);
        lua_pushnil(lua);
        lua_setfield(lua, -2, member);
        lua_pop(lua, 1);
    }
    lua_getglobal(lua, "load");
    lua_pushcclosure(lua, LoadText, 1);
    lua_setglobal(lua, "load");
}

/// The module that a script file's name stands for, which the loader is asked for as `require` asks it: ui/panel.lua
/// is ui/panel. Nothing for a name that no module entry can have, such as one with another dot or an empty part.
std::optional<std::string> ModuleOfFile(std::string_view fileName) {
    constexpr std::string_view kEnding = ".lua";
    if (!fileName.ends_with(kEnding))
        return std::nullopt;
    const std::string_view stem = fileName.substr(0, fileName.size() - kEnding.size());
    if (stem.empty() || stem.front() == '/' || stem.back() == '/' || stem.find_first_of(".\\") != stem.npos ||
        Contains(stem, "//"))
        return std::nullopt;
    return std::string(stem);
}

int ResumeDoFile(lua_State* lua, int /*status*/, lua_KContext /*context*/) {
    return lua_gettop(lua) - 1;
}

/// The outermost protected call that runs, for InterruptRunningScript. The count of such calls is odd while one
/// runs, so that a hook set for one call cannot interrupt a later one.
struct RunningCall {
    std::atomic<std::uint64_t> count = 0;
    std::atomic<lua_State*> thread = nullptr;
    std::atomic<std::uint64_t> interrupted = 0;
    /// Signal handlers between reading `thread` and setting its hook, which the state must outlive.
    std::atomic<int> interrupting = 0;
};
constinit RunningCall gRunning;
constinit int gOutermostDepth = 0; // Main thread only.

// The main thread alone writes these, and does so for every call from C++, so only a change of state costs a fence.
void BeginOutermostCall(lua_State* thread) {
    if (gRunning.thread.load(std::memory_order_relaxed) != thread)
        gRunning.thread = thread;
    gRunning.count.store(gRunning.count.load(std::memory_order_relaxed) + 1, std::memory_order_release);
}

void EndOutermostCall() {
    gRunning.count.store(gRunning.count.load(std::memory_order_relaxed) + 1, std::memory_order_release);
}

void RaiseInterruption(lua_State* lua, lua_Debug*) {
    lua_sethook(lua, nullptr, 0, 0);
    if (gRunning.count.load() != gRunning.interrupted.load())
        return;
    luaL_where(lua, 0); // The hook has no level of its own: 0 is the function that was interrupted.
    lua_pushliteral(lua, "interrupted");
    lua_concat(lua, 2);
    lua_error(lua);
}

} // namespace

LuaState::LuaState() : mLua(luaL_newstate()), mClasses(std::make_unique<ClassTable>()) {
    if (!mLua)
        throw std::bad_alloc();
    OwnerOf(mLua) = this;
}

LuaState::~LuaState() {
    mRetired = true;
    lua_State* running = mLua;
    gRunning.thread.compare_exchange_strong(running, nullptr);
    while (gRunning.interrupting.load() != 0) { // Only while a signal handler sets a hook: a few instructions.
    }
    lua_close(mLua);
}

void LuaState::InterruptRunningScript() {
    ++gRunning.interrupting;
    const std::uint64_t call = gRunning.count.load();
    if (lua_State* thread = gRunning.thread.load(); thread && call % 2 == 1) {
        gRunning.interrupted = call;
        lua_sethook(thread, RaiseInterruption, LUA_MASKCOUNT, 1);
    }
    --gRunning.interrupting;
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
        lua_register(lua, "loadfile", Shielded<LoadFile>);
        lua_register(lua, "dofile", Shielded<DoFile>);
        TakeAwayProcessesAndLibraries(lua);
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
        if (gOutermostDepth++ == 0)
            BeginOutermostCall(mLua);
        outcome.ok = lua_pcall(mLua, 1, 0, base + 1) == LUA_OK;
        if (--gOutermostDepth == 0)
            EndOutermostCall();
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
    // The hook hears the errors of the scripts that it runs itself, but not those of what it does about them.
    if (!mErrorHook || mReportDepth > 1)
        return Log::Warning("{}", message);
    ++mReportDepth;
    const ScopeExit done([this] { --mReportDepth; });
    const ErrorHook hook = mErrorHook;
    hook(message);
}

int LuaState::SearchModule(lua_State* lua) {
    StackGuard stack(lua);
    const std::string name = luaL_checkstring(lua, 1);
    const ModuleLoader loader = Of(lua).mLoader;
    std::string whyNot;
    const std::optional<Bytes> source = loader ? loader(name, whyNot) : std::nullopt;
    if (source)
        LoadChunk(lua, AsText(*source), name);
    else
        lua_pushfstring(lua, "\n\tno module '%s' among the game's scripts%s%s", name.c_str(),
                        whyNot.empty() ? "" : ": ", whyNot.c_str());
    return stack.Returns(1);
}

bool LuaState::LoadScriptFile(lua_State* lua, const std::string& fileName, const char* mode) {
    const StackGuard stack(lua, 1);
    const std::optional<std::string> module = ModuleOfFile(fileName);
    const ModuleLoader& loader = Of(lua).mLoader;
    std::string whyNot;
    const std::optional<Bytes> source = module && loader ? loader(*module, whyNot) : std::nullopt;
    if (!source) {
        lua_pushfstring(lua, "cannot open %s: no such file among the game's scripts%s%s", fileName.c_str(),
                        whyNot.empty() ? "" : ": ", whyNot.c_str());
        return false;
    }
    const std::string_view text = SkipByteOrderMark(AsText(*source));
    return luaL_loadbufferx(lua, text.data(), text.size(), ("@" + fileName).c_str(), TextOnly(mode)) == LUA_OK;
}

int LuaState::LoadFile(lua_State* lua) {
    const std::string fileName = luaL_checkstring(lua, 1);
    const char* mode = luaL_optstring(lua, 2, "bt");
    const bool hasEnvironment = !lua_isnone(lua, 3);
    lua_settop(lua, 3);
    StackGuard stack(lua);
    if (!LoadScriptFile(lua, fileName, mode)) {
        lua_pushnil(lua);
        lua_insert(lua, -2);
        return stack.Returns(2);
    }
    if (hasEnvironment) {
        lua_pushvalue(lua, 3);
        if (!lua_setupvalue(lua, -2, 1))
            lua_pop(lua, 1);
    }
    return stack.Returns(1);
}

// Yields may cross it, as they cross Lua's own: the chunk is called with a continuation.
int LuaState::DoFile(lua_State* lua) {
    const std::string fileName = luaL_checkstring(lua, 1);
    lua_settop(lua, 1);
    if (!LoadScriptFile(lua, fileName, "bt"))
        lua_error(lua);
    lua_callk(lua, 0, LUA_MULTRET, 0, ResumeDoFile);
    return ResumeDoFile(lua, LUA_OK, 0);
}

} // namespace vantor::binding
