#include "script/ScriptManager.h"

#include "base/Error.h"
#include "base/Log.h"
#include "base/Text.h"
#include "binding/Exports.h"
#include "core/AppInterface.h"
#include "core/config/GameConfig.h"
#include "core/io/FileUtils.h"
#include "engine/world/Application.h"

namespace vantor {

void ScriptManager::Init() {
    if (mArchiveRoutine != engine::RoutineId::None)
        AppInterface::StopCoroutine(std::exchange(mArchiveRoutine, engine::RoutineId::None));
    mArchives = {};
    mLoadStarted = false;
    mIsRawMode = GameConfig::GetClientConfigBool("ScriptRawMode", false);
    mScriptPath =
        FileUtils::CombinePath(engine::Application::GetDataPath(), GameConfig::GetClientConfig("ScriptRawPath", ""));
    mScriptConfigPath = GameConfig::GetClientConfig("ScriptConfigPath", "");
    mLoadFailure.clear();
    OpenScriptState();
}

void ScriptManager::OpenScriptState() {
    OpenState([this](const std::string& moduleName, std::string& whyNot) {
        return mIsRawMode ? RawFileLoader(moduleName, whyNot) : ResFileLoader(moduleName, whyNot);
    });
}

void ScriptManager::StartLoadScript() {
    if (!GetLuaState() || std::exchange(mLoadStarted, true))
        return;
    if (mIsRawMode) {
        if (const std::optional<std::string> failure = BindAndRunMain())
            mLoadFailure = "main.lua: " + *failure;
    } else
        mArchiveRoutine = AppInterface::StartCoroutine(LoadArchives());
}

std::optional<Bytes> ScriptManager::RawFileLoader(const std::string& moduleName, std::string& whyNot) const {
    const bool isConfig = !mScriptConfigPath.empty() && Contains(moduleName, "config/");
    return ReadRawModule(isConfig ? mScriptConfigPath : mScriptPath, moduleName, whyNot);
}

std::optional<Bytes> ScriptManager::ResFileLoader(const std::string& moduleName, std::string& whyNot) const {
    const std::string entryName = ToModulePath(moduleName);
    try {
        if (mArchives.Has(entryName))
            return mArchives.Read(entryName);
        Log::Error("ScriptManager: Can't Find ZipFile {}!", moduleName);
        if (const std::string other = mArchives.FindOtherCase(entryName); !other.empty())
            whyNot = fmt::format("{} differs from {} only by case", other, entryName);
    } catch (const Error& failure) {
        Log::Error("ScriptManager: Can't Find File {}! {}", moduleName, failure.what());
    }
    return std::nullopt;
}

// A downloaded release whose "main" fails is as unusable as a bundle that cannot be opened: the release before it
// serves again, and the scripts load again from it. Each round goes back one release or forgets at least one download,
// so this ends.
engine::Routine ScriptManager::LoadArchives() {
    for (;;) {
        bool opened = false;
        engine::Routine opening = mArchives.OpenListedBundles(opened);
        co_yield std::move(opening);
        if (!opened) {
            Log::Error("ScriptManager: Load Script From Bundle Error!");
            mLoadFailure = mArchives.IsListEmpty()
                               ? "no bundle holds scripts: the game starts with main.lua in a bundle, as in "
                                 "scripts.ab/main.lua"
                               : "the script bundles cannot be loaded";
            co_return;
        }
        const std::optional<std::string> failure = BindAndRunMain();
        if (!failure)
            co_return;
        bool fellBack = false;
        engine::Routine back = ScriptArchives::FallBack(mArchives.GetOpened(), mArchives.GetSuspects(), fellBack);
        co_yield std::move(back);
        if (!fellBack) {
            mLoadFailure = "main.lua: " + *failure;
            co_return;
        }
        mArchives = {};
        OpenScriptState();
    }
}

std::optional<std::string> ScriptManager::BindAndRunMain() {
    const binding::Outcome bound = GetLuaState()->Protected([this](lua_State* lua) {
        binding::Exports exports(lua);
        int progress = 0;
        for (const ExportStep step : mExportSteps) {
            step(exports);
            if (const std::function<void(int)> tick = mScriptTickCallBack)
                tick(++progress);
        }
    });
    if (bound)
        return OnLoadComplete();
    Log::Error("ScriptManager: Load main.lua Error! The framework's classes cannot be bound: {}", bound.error);
    return "the framework's classes cannot be bound";
}

} // namespace vantor
