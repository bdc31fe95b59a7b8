/*
 * Hands the running game to the scripts: entry starts the network and then calls their "Start",
 * updates drive the SDK helper before the scripts, and leaving stops the network.
 */
#include "boot/states/PlayingState.h"

#include "base/Log.h"
#include "core/config/GameConfig.h"
#include "engine/world/Application.h"
#include "network/NetManager.h"
#include "platform/SdkHelper.h"
#include "script/ScriptManager.h"

namespace vantor {

void PlayingState::StateEnter() {
    GameStateMachine::Instance().isPlayState = true;
    Log::Info("VantorClient PlayingState Enter!");
    // Without an "FPS" setting the game aims at 30 frames a second.
    engine::Application::TargetFrameRate = GameConfig::GetClientConfigInt("FPS", 30);
    NetManager::Instance().Start();
    ScriptManager::Instance().CallFunction("Start");
    ScriptManager::Instance().StopGC();
}

void PlayingState::StateUpdate() {
    SdkHelper::Instance().Update();
    ScriptManager::Instance().OnUpdate();
}

void PlayingState::StateLateUpdate() {
    ScriptManager::Instance().OnLateUpdate();
}

void PlayingState::StateQuit() {
    NetManager::Instance().Stop();
}

} // namespace vantor
