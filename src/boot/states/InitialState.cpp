#include "boot/states/InitialState.h"

#include "base/Log.h"
#include "boot/states/SplashState.h"
#include "boot/states/Stores.h"
#include "core/AppInterface.h"

namespace vantor {

void InitialState::StateEnter() {
    Log::Info("VantorClient InitialState Enter!");
    mLoadFinish = false;
    if (!SplashState::IsWanted())
        OpenStores();
    AppInterface::StartCoroutine(LoadBootAssets());
}

engine::Routine InitialState::LoadBootAssets() {
    co_yield engine::NextFrame;
    mLoadFinish = true;
}

void InitialState::StateUpdate() {
    if (mLoadFinish)
        GameStateMachine::Instance().ChangeState(GameStateID::FirstEnter);
}

} // namespace vantor
