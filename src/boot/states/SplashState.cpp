/*
 * Runs the splash's loading as one coroutine, pictures before view, and changes to Init once its
 * flag is set.
 */
#include "boot/states/SplashState.h"

#include "base/Log.h"
#include "boot/splash/SplashModule.h"
#include "boot/states/Stores.h"
#include "core/AppInterface.h"
#include "core/config/GameConfig.h"

namespace vantor {

bool SplashState::IsWanted() {
    // InitialState asks this too, to learn whether the stores are open already; a missing setting
    // counts as 0.
    return GameConfig::GetClientConfigInt("Splash", 0) > 0;
}

void SplashState::StateEnter() {
    Log::Info("VantorClient SplashState Enter!");
    mLoadFinish = false;
    OpenStores();
    AppInterface::StartCoroutine(LoadSplash());
}

engine::Routine SplashState::LoadSplash() {
    SplashModule& splash = SplashModule::Instance();
    co_yield splash.View.LoadTextures();
    co_yield splash.LoadRes();
    mLoadFinish = true;
}

void SplashState::StateUpdate() {
    if (mLoadFinish)
        GameStateMachine::Instance().ChangeState(GameStateID::Init);
}

} // namespace vantor
