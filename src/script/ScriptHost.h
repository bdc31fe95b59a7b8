#pragma once

#include "binding/Calls.h"
#include "script/ErrorDigest.h"

#include <chrono>
#include <string>

namespace vantor {

/// What the two script hosts share: one Lua state, the table that its module "main" returns, and calls into it.
/// Every call is protected; a script error is logged, in the "dev" game mode also to standard error while the log is
/// off, and handed to the scripts' __G__TRACKBACK__. The log and standard error get the same error again only as a
/// count (see ErrorDigest); __G__TRACKBACK__ hears each.
class ScriptHost {
public:
    bool IsLoadFinish() const { return static_cast<bool>(mMainTable); }

    /// The MainTable's "Update" and "LateUpdate" as they were when the scripts finished loading, if any.
    void OnUpdate() const;
    void OnLateUpdate() const;

    /// Calls a MainTable function. False if the scripts are not loaded, or if there is no such function, which
    /// is logged; true even if the function raises an error.
    template <class... Args>
    bool CallFunction(std::string_view name, Args&&... args) const {
        const binding::LuaFunction function = FindFunction(name);
        const bool found = static_cast<bool>(function);
        function.Call(std::forward<Args>(args)...);
        return found;
    }

    /// The same, with the function's first result; a default T if there is none.
    template <class T, class... Args>
    bool CallFunctionFor(std::string_view name, T& result, Args&&... args) const {
        const binding::LuaFunction function = FindFunction(name);
        const bool found = static_cast<bool>(function);
        result = function.CallFor<T>(std::forward<Args>(args)...).value;
        return found;
    }

    /// Sets a state up first if there is none.
    void DoString(std::string_view source);

    /// Null before Init. Do not keep it: a reload replaces it.
    binding::LuaState* GetLuaState() const { return mState.get(); }
    /// The registry reference of the message handler that adds a traceback; 0 without a state.
    int GetLuaErrorHandler() const;

    /// The script heap in kilobytes.
    int GetMemory() const;
    /// A full collection for 0, else one step of that size; 1 if the step finished a cycle.
    int RunGC(int step) const;
    void StopGC() const;

    /// Makes a new, empty state in place of the current one.
    virtual void Init() = 0;

    /// How long the module "main" may run while it loads. One that runs longer has failed, like one that raises: a
    /// load that never returns would otherwise hold the game at its loading screen at every start. Far above what a
    /// real game's load takes on a slow phone.
    static constexpr std::chrono::milliseconds kMainLoadBound{20'000};
    void SetMainLoadBound(std::chrono::milliseconds bound) { mMainLoadBound = bound; }

    /// Drops the state and the MainTable. The state closes once the calls that are running in it have returned.
    void Close();

protected:
    /// `name` opens the host's log messages, and must outlive the host: a literal.
    explicit ScriptHost(std::string_view name) : mName(name) {}
    virtual ~ScriptHost() = default;

    void OpenState(binding::LuaState::ModuleLoader loader);
    /// Runs the module "main" and takes its table. Otherwise logs why there is none, and returns it.
    std::optional<std::string> OnLoadComplete();

    /// The file or archive entry of a module: "ui.login" is "ui/login.lua".
    static std::string ToModulePath(std::string_view moduleName);
    /// Without it, says in `whyNot` which file differs from it only by case, if one does.
    static std::optional<Bytes> ReadRawModule(const std::string& folder, const std::string& moduleName,
                                              std::string& whyNot);

private:
    binding::LuaFunction FindFunction(std::string_view name) const;
    void OnError(const std::string& message);
    static void Tell(const std::vector<std::string>& texts);
    int ControlCollector(int operation, int argument) const;

    std::string_view mName;
    std::chrono::milliseconds mMainLoadBound = kMainLoadBound;
    ErrorDigest mErrors;
    std::shared_ptr<binding::LuaState> mState;
    binding::LuaTable mMainTable;
    binding::LuaFunction mUpdate;
    binding::LuaFunction mLateUpdate;
    bool mIsHandling = false;
};

} // namespace vantor
