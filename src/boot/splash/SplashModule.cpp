/*
 * Queues the splash's atlas and layout, opens the view when those loads have finished, and from
 * Update() closes it and releases them.
 */
#include "boot/splash/SplashModule.h"

#include "resources/descriptors/UIAtlasDesc.h"

namespace vantor {

engine::Routine SplashModule::LoadRes() {
    mLoads.Load(kInitialBundleName, UIAtlasDesc::kAssetName);
    mLoads.Load(kInitialBundleName, SplashView::kLayoutName);
    co_yield BootLoads::WaitForLoadFinish();
    View.OpenView();
}

void SplashModule::Update() {
    if (!View.IsOpen() || !View.IsFinish())
        return;
    View.CloseView();
    UnloadRes();
}

} // namespace vantor
