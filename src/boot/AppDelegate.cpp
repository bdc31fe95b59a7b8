#include "boot/AppDelegate.h"

#include "base/Log.h"
#include "boot/splash/SplashModule.h"
#include "boot/states/InitialState.h"
#include "boot/states/LoadingState.h"
#include "boot/states/PlayingState.h"
#include "boot/states/SplashState.h"
#include "boot/update/CheckResState.h"
#include "boot/update/FirstEnterState.h"
#include "boot/update/GetServerInfoState.h"
#include "boot/update/ListStates.h"
#include "boot/update/UpdateResState.h"
#include "core/AppInterface.h"
#include "core/GameTool.h"
#include "core/config/GameConfig.h"
#include "core/config/UserRecord.h"
#include "core/log/Logger.h"
#include "engine/machine/CrashReporter.h"
#include "engine/world/Application.h"
#include "engine/world/Screen.h"
#include "network/NetManager.h"
#include "platform/SdkHelper.h"
#include "platform/VoiceManager.h"
#include "rendering/state/GlobalSystemInformation.h"
#include "resources/assets/AssetManager.h"
#include "resources/assets/AssetPathCache.h"
#include "resources/update/ResDownloadMgr.h"
#include "script/ScriptManager.h"
#include "ui/root/UIManager.h"

namespace vantor {

void AppDelegate::Start() {
    mIsStarted = true;
    engine::Application::TargetFrameRate = 30;
    Log::SetEnabled(GameConfig::GetClientConfigBool("LogEnable", false));
    if (Log::IsEnabled())
        AppInterface::AddComponent<Logger>();
    if (GameConfig::GetClientConfigBool("ShowFPS", false))
        GameTool::ShowFPS(true);
    if (GameConfig::GetClientConfigBool("CrashReportEnable", false))
        engine::CrashReporter::SetHandlerEnabled(true);

    AssetManager::Instance().Start();
    UIManager::Instance().Start();
    SdkHelper::Instance().Start();
    engine::Screen::NeverSleep = true;
    GlobalSystemInformation::GetInstacne();
    InitGameState();
    GameStateMachine::Instance().ChangeState(SplashState::IsWanted() ? GameStateID::Splash : GameStateID::Init);
}

void AppDelegate::InitGameState() {
    GameStateMachine& machine = GameStateMachine::Instance();
    machine.AddState(GameStateID::Splash, std::make_shared<SplashState>());
    machine.AddState(GameStateID::Init, std::make_shared<InitialState>());
    machine.AddState(GameStateID::FirstEnter, std::make_shared<FirstEnterState>());
    machine.AddState(GameStateID::GetServerInfo, std::make_shared<GetServerInfoState>(/*resendLimit=*/3));
    machine.AddState(GameStateID::CheckResVersion, std::make_shared<CheckResState>());
    machine.AddState(GameStateID::GetFileList, std::make_shared<GetFileListState>());
    machine.AddState(GameStateID::CompareFileList, std::make_shared<CompareFileListState>());
    machine.AddState(GameStateID::UpdateRes, std::make_shared<UpdateResState>());
    machine.AddState(GameStateID::GetScriptList, std::make_shared<GetScriptListState>());
    machine.AddState(GameStateID::CheckScriptList, std::make_shared<CheckScriptListState>());
    machine.AddState(GameStateID::Loading, std::make_shared<LoadingState>());
    machine.AddState(GameStateID::Playing, std::make_shared<PlayingState>());
}

void AppDelegate::Update() {
    AssetManager::Instance().Update();
    GameStateMachine::Instance().Update();
    VoiceManager::Instance().Update();
    SplashModule::Instance().Update();
}

void AppDelegate::Destroy() {
    NetManager::Instance().Stop();
    if (ResDownloadMgr::HasInstance())
        ResDownloadMgr::Instance().Stop();
    AssetPathCache::Instance().CloseDB();
    UserRecord::Instance().CloseDB();
    VoiceManager::Instance().Stop();
}

void AppDelegate::OnPause(bool paused) {
    ScriptManager::Instance().CallFunction("OnPause", paused);
}

void AppDelegate::OnFocus(bool focused) {
    ScriptManager::Instance().CallFunction("OnFocus", focused);
}

void AppDelegate::OnQuit() {
    ScriptManager::Instance().CallFunction("OnQuit");
}

void AppDelegate::OnAppMemory() {
    ScriptManager::Instance().CallFunction("OnLowMemory");
}

bool AppDelegate::IsFirstEnterGame() const {
    return UserRecord::Instance().GetInt("AppInstall", 0) == 0;
}

} // namespace vantor
