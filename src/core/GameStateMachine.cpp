/*
 * Keeps the boot states by id and passes each update on to the current one, if there is one yet.
 */
#include "core/GameStateMachine.h"

#include "base/Error.h"
#include "base/StringMap.h"

namespace vantor {

void GameStateMachine::AddState(GameStateID id, std::shared_ptr<GameStateBase> state) {
    if (!state || !mStateMap.try_emplace(id, std::move(state)).second)
        throw Error("cannot add the game state {}", static_cast<int>(id));
}

void GameStateMachine::ChangeState(GameStateID id) {
    const auto* next = FindValue(mStateMap, id);
    if (!next)
        return;
    // The old state quits while it is still current, and mCurState moves before StateEnter runs,
    // so IsIn already names the new state there.
    if (mCurState)
        mCurState->StateQuit();
    mCurState = next->get();
    mCurState->StateEnter();
}

bool GameStateMachine::IsIn(GameStateID id) const {
    const auto* state = FindValue(mStateMap, id);
    return state && state->get() == mCurState;
}

void GameStateMachine::Update() {
    if (mCurState)
        mCurState->StateUpdate();
}

void GameStateMachine::LateUpdate() {
    if (mCurState)
        mCurState->StateLateUpdate();
}

} // namespace vantor
