#include "script/ScriptManager.h"

#include "base/Log.h"
#include "base/Text.h"
#include "binding/Exports.h"
#include "core/config/GameConfig.h"
#include "core/io/FileUtils.h"
#include "engine/world/Application.h"

namespace vantor {

void ScriptManager::Init() {
    mLoadStarted = false;
    mIsRawMode = GameConfig::GetClientConfigBool("ScriptRawMode", false);
    mScriptPath =
        FileUtils::CombinePath(engine::Application::GetDataPath(), GameConfig::GetClientConfig("ScriptRawPath", ""));
    mScriptConfigPath = GameConfig::GetClientConfig("ScriptConfigPath", "");
    OpenState([this](const std::string& moduleName) { return RawFileLoader(moduleName); });
}

void ScriptManager::StartLoadScript() {
    if (!GetLuaState() || std::exchange(mLoadStarted, true))
        return;
    if (mIsRawMode)
        BindAndRunMain();
    else
        Log::Error("ScriptManager: Load Script From Bundle Error!");
}

std::optional<Bytes> ScriptManager::RawFileLoader(const std::string& moduleName) const {
    const bool isConfig = !mScriptConfigPath.empty() && Contains(moduleName, "config/");
    return ReadRawModule(isConfig ? mScriptConfigPath : mScriptPath, moduleName);
}

void ScriptManager::BindAndRunMain() {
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
        OnLoadComplete();
    else
        Log::Error("ScriptManager: Load main.lua Error!");
}

} // namespace vantor
