#pragma once

#include "core/GameStateMachine.h"

namespace vantor {

/// The game itself: from here on the scripts are in charge, of their collector too.
class PlayingState : public GameStateBase {
public:
    void StateEnter() override;
    void StateUpdate() override;
    void StateLateUpdate() override;
    void StateQuit() override;
};

} // namespace vantor
