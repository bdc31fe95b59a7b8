#pragma once

#include "core/GameStateMachine.h"
#include "engine/world/Routine.h"

namespace vantor {

/// Gets the splash pictures going. They stay up, over the states that follow, until their sequence ends.
class SplashState : public GameStateBase {
public:
    /// Whether the configuration asks for the boot to begin here.
    static bool IsWanted();

    void StateEnter() override;
    void StateUpdate() override;

private:
    engine::Routine LoadSplash();

    bool mLoadFinish = false;
};

} // namespace vantor
