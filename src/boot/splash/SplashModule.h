#pragma once

#include "boot/splash/SplashView.h"
#include "boot/views/BootLoads.h"
#include "core/Singleton.h"

namespace vantor {

/// Loads and opens the splash view, and closes it when it has played.
class SplashModule : public Singleton<SplashModule> {
public:
    /// Opens the view in the end, so its pictures must be loaded first.
    engine::Routine LoadRes();
    void Update();
    void UnloadRes() { mLoads.Release(); }

    SplashView View;

private:
    BootLoads mLoads;
};

} // namespace vantor
