#pragma once

#include "core/GameStateMachine.h"
#include "engine/world/Component.h"
#include "resources/update/UpdateNote.h"

namespace vantor {

/// Base of the eight states between Init and Loading. Except for a failure to get the server information, whatever
/// goes wrong in them leads on to Loading with the content that is stored already.
class UpdateState : public GameStateBase {
public:
    void StateEnter() final;
    void StateQuit() final;

protected:
    /// In the user record: the version whose content is all here.
    static constexpr std::string_view kResVersionKey = kResVersionRecord;

    explicit UpdateState(std::string_view className) : mClassName(className) {}

    virtual void OnEnter() = 0;
    virtual void OnQuit() {}

    /// Runs the routine until it ends or the state is left.
    void Run(engine::Routine routine);

    static void GoTo(GameStateID next) { GameStateMachine::Instance().ChangeState(next); }

private:
    std::string_view mClassName;
    engine::RoutineId mRoutine = engine::RoutineId::None;
};

} // namespace vantor
