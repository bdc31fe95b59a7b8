#pragma once

#include "core/GameStateMachine.h"

#include <string>
#include <string_view>

namespace vantor {

/// Loads the scripts, lets them preload, and shows both on the loading bar. Entering it again reloads them.
class LoadingState : public GameStateBase {
public:
    void StateEnter() override;
    void StateUpdate() override;
    void StateQuit() override;

    /// From 0 to 1; full if there is nothing to load.
    float GetProgress() const;

private:
    /// Failed: the scripts cannot be loaded, which the player has been told; the state waits for ever.
    enum class Step { Begin, LoadScripts, AskTotal, Preload, Done, Failed };

    void StartScripts();
    void AwaitScripts();
    static void ShowLoadFailure(const std::string& reason);
    void AskTotal();
    void Preload();
    void OnLoadProgress(int tick);
    static int AskCount(std::string_view function);

    Step mLoadState = Step::Begin;
    int mResLoadCurNum = 0;
    int mResLoadAllNum = 0;
};

} // namespace vantor
