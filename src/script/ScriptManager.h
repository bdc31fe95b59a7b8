#pragma once

#include "core/Singleton.h"
#include "engine/world/Component.h"
#include "script/ScriptArchives.h"
#include "script/ScriptHost.h"

#include <span>

namespace vantor {

/// The game's script host. Modules come from a folder in raw mode, else from the archives of the listed bundles.
class ScriptManager final : public Singleton<ScriptManager>, public ScriptHost {
public:
    using ExportStep = void (*)(binding::Exports& lua);

    ScriptManager() : ScriptHost("ScriptManager") {}

    /// The classes that each new state gets before "main" runs. The list must last.
    void SetExportSteps(std::span<const ExportStep> steps) { mExportSteps = steps; }
    /// Hears a growing count while the classes are exported.
    void SetLoadScriptTickCallback(std::function<void(int)> callback) { mScriptTickCallBack = std::move(callback); }

    /// Forgets the scripts that were loaded, so that StartLoadScript loads them afresh.
    void Init() override;

    /// Once for each Init. Raw scripts are loaded on return; otherwise poll IsLoadFinish, and GetLoadFailure.
    void StartLoadScript();
    /// Why the scripts cannot be loaded, once that is certain: no earlier copy of a failing bundle is left. Empty
    /// while they load, and once they are loaded.
    const std::string& GetLoadFailure() const { return mLoadFailure; }

private:
    void OpenScriptState();
    std::optional<Bytes> RawFileLoader(const std::string& moduleName, std::string& whyNot) const;
    std::optional<Bytes> ResFileLoader(const std::string& moduleName, std::string& whyNot) const;
    engine::Routine LoadArchives();
    std::optional<std::string> BindAndRunMain();

    std::span<const ExportStep> mExportSteps;
    std::function<void(int)> mScriptTickCallBack;
    std::string mScriptPath;
    std::string mScriptConfigPath;
    std::string mLoadFailure;
    ScriptArchives mArchives;
    engine::RoutineId mArchiveRoutine = engine::RoutineId::None;
    bool mIsRawMode = false;
    bool mLoadStarted = false;
};

} // namespace vantor
