#include "boot/GameAppDelegate.h"

#include "engine/world/Application.h"
#include "network/NetManager.h"
#include "resources/assets/AssetManager.h"
#include "resources/update/ResDownloadMgr.h"
#include "script/GameScriptManager.h"

namespace vantor {

void GameAppDelegate::Start() {
    engine::Application::TargetFrameRate = 60;
    AssetManager::Instance().Start();
    GameScriptManager::Instance().Init();
    GameScriptManager::Instance().StartLoadScript();
}

void GameAppDelegate::Update() {
    AssetManager::Instance().Update();
}

void GameAppDelegate::Destroy() {
    NetManager::Instance().Stop();
    GameScriptManager::Instance().Close();
    if (ResDownloadMgr::HasInstance())
        ResDownloadMgr::Instance().Stop();
}

} // namespace vantor
