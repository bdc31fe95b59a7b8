#pragma once

#include "core/GameStateMachine.h"
#include "engine/world/Routine.h"

namespace vantor {

/// Loads what the boot itself shows, opens the loading view, and hands over to the update states.
class InitialState : public GameStateBase {
public:
    void StateEnter() override;
    void StateUpdate() override;
    void StateQuit() override;

private:
    engine::Routine LoadBootAssets();

    bool mLoadFinish = false;
};

} // namespace vantor
