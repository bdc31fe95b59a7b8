#pragma once

#include "core/Singleton.h"

namespace vantor {

/// Starts the managers and the boot states, drives them every frame, and stops them.
class AppDelegate : public Singleton<AppDelegate> {
public:
    void Start();
    bool IsStarted() const { return mIsStarted; }
    void Update();
    /// Ends the threads and closes the databases. Safe to repeat.
    void Destroy();

    // Passed on to the MainTable.
    void OnPause(bool paused);
    void OnFocus(bool focused);
    void OnQuit();
    void OnAppMemory();

    /// Whether this is the first run since the application was installed.
    bool IsFirstEnterGame() const;

private:
    static void InitGameState();

    bool mIsStarted = false;
};

} // namespace vantor
