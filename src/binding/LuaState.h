#pragma once

#include "base/Bytes.h"
#include "binding/Forward.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vantor::binding {

class ClassTable;

/// How a protected call ended.
struct Outcome {
    bool ok = false;
    /// The message and traceback of a script error. Empty if the call was skipped: nothing to call, or a retired state.
    std::string error;

    explicit operator bool() const { return ok; }
};

/// One Lua state with the standard libraries, less what starts a process or loads native code. Main thread only.
///
/// Its owner ends it with Retire and by letting go of it. Every call in progress shares the ownership, so the
/// state closes only once nothing runs in it; references into it are inert from the moment it is retired.
class LuaState : public std::enable_shared_from_this<LuaState> {
public:
    /// A module's source; else nothing, and may say in `whyNot` what the author should look at.
    using ModuleLoader = std::function<std::optional<Bytes>(const std::string& moduleName, std::string& whyNot)>;
    using ErrorHook = std::function<void(const std::string& message)>;

    static std::shared_ptr<LuaState> Create();
    ~LuaState();
    LuaState(const LuaState&) = delete;
    LuaState& operator=(const LuaState&) = delete;

    /// The state that a thread or coroutine belongs to.
    static LuaState& Of(lua_State* thread);

    void Retire() { mRetired = true; }
    bool IsRetired() const { return mRetired; }

    /// `require` asks it after package.preload, and nothing else: Lua's own searchers of files are gone. `dofile` and
    /// `loadfile` ask it too, for the module that a file name such as "ui/panel.lua" stands for, and read nothing else.
    void SetModuleLoader(ModuleLoader loader) { mLoader = std::move(loader); }
    /// Hears every error that ends a protected call, including those of the calls that it makes itself. Without one,
    /// and for errors of the calls that it makes while it hears those, they are logged.
    void SetErrorHook(ErrorHook hook) { mErrorHook = std::move(hook); }

    /// The only way in from C++: runs `body(lua_State*)` on an empty stack, which is dropped afterwards. A Lua
    /// error or a std::exception ends it and goes to the error hook. Allocates nothing.
    template <class Body>
    Outcome Protected(Body&& body) {
        using Plain = std::remove_reference_t<Body>;
        return RunProtected({[](const void* context, lua_State* lua) { (*static_cast<const Plain*>(context))(lua); },
                             std::addressof(body)});
    }

    /// Makes the script that runs now, if any, raise the error "interrupted" at its next instruction, so that a
    /// script that never returns says where it was. Safe in a signal handler, on any thread. Only the state's main
    /// thread is reached, not a coroutine that it has resumed.
    static void InterruptRunningScript();

    /// Compiles and runs a chunk.
    Outcome DoString(std::string_view source, const std::string& chunkName = "chunk");

    /// For the collector's controls and for tests; to run anything, use Protected.
    lua_State* GetMainThread() const { return mLua; }
    /// Registry reference of the message handler that adds the traceback.
    int GetErrorHandlerRef() const { return mErrorHandlerRef; }

    ClassTable& GetClasses() const { return *mClasses; }

private:
    struct Task {
        void (*run)(const void* context, lua_State* lua);
        const void* context;
    };

    LuaState();

    Outcome RunProtected(Task task);
    void Report(const std::string& message);
    static int RunTask(lua_State* lua);
    static int SearchModule(lua_State* lua);
    /// Pushes the compiled chunk of the game's script file, or the message why there is none.
    static bool LoadScriptFile(lua_State* lua, const std::string& fileName, const char* mode);
    static int LoadFile(lua_State* lua);
    static int DoFile(lua_State* lua);

    lua_State* mLua;
    std::unique_ptr<ClassTable> mClasses;
    ModuleLoader mLoader;
    ErrorHook mErrorHook;
    int mErrorHandlerRef = 0;
    int mCallDepth = 0;
    int mReportDepth = 0;
    bool mRetired = false;
};

} // namespace vantor::binding
