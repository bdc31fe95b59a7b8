#include "boot/GameAppDelegate.h"

#include "engine/world/Application.h"
#include "network/NetManager.h"
#include "script/GameScriptManager.h"

namespace vantor {

void GameAppDelegate::Start() {
    engine::Application::TargetFrameRate = 60;
    GameScriptManager::Instance().Init();
    GameScriptManager::Instance().StartLoadScript();
}

void GameAppDelegate::Update() {}

void GameAppDelegate::Destroy() {
    NetManager::Instance().Stop();
    GameScriptManager::Instance().Close();
}

} // namespace vantor
