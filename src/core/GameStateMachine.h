#pragma once

#include "core/Singleton.h"

#include <map>
#include <memory>

namespace vantor {

/// The steps of the boot. Scripts know them by these numbers.
enum class GameStateID {
    Init,
    Splash,
    FirstEnter,
    CheckResVersion,
    GetFileList,
    CompareFileList,
    UpdateRes,
    GetServerInfo,
    GetScriptList,
    CheckScriptList,
    Loading,
    Playing,
};

/// One step of the boot. A state moves the machine on by itself, and may be entered more than once.
class GameStateBase {
public:
    virtual ~GameStateBase() = default;

    virtual void StateEnter() {}
    virtual void StateUpdate() {}
    virtual void StateLateUpdate() {}
    virtual void StateQuit() {}
};

/// Runs the boot states, one at a time, and owns them until the process ends.
class GameStateMachine : public Singleton<GameStateMachine> {
public:
    /// Throws Error for a missing state and for an id that is taken.
    void AddState(GameStateID id, std::shared_ptr<GameStateBase> state);

    /// Quits the current state and enters that one, even if they are the same. An unknown id changes nothing.
    void ChangeState(GameStateID id);
    bool IsIn(GameStateID id) const;

    void Update();
    void LateUpdate();

    /// Whether Playing has ever been entered.
    bool isPlayState = false;

private:
    std::map<GameStateID, std::shared_ptr<GameStateBase>> mStateMap;
    GameStateBase* mCurState = nullptr;
};

} // namespace vantor
