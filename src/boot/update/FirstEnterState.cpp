#include "boot/update/FirstEnterState.h"

#include "boot/AppDelegate.h"
#include "boot/states/BootScreen.h"
#include "core/config/GameConfig.h"
#include "core/config/UserRecord.h"
#include "resources/assets/AssetPathCache.h"

namespace vantor {

void FirstEnterState::OnEnter() {
    if (!AppDelegate::Instance().IsFirstEnterGame())
        return GoOn();
    BootScreen::BeginStep("7");
    Run(SetUp());
}

// One write to a frame, and "AppInstall" last, so that a set-up that is cut short is done again.
engine::Routine FirstEnterState::SetUp() {
    co_yield engine::NextFrame;
    UserRecord::Instance().SetInt(kResVersionKey, 0);
    co_yield engine::NextFrame;
    AssetPathCache::Instance().DropDB();
    co_yield engine::NextFrame;
    UserRecord::Instance().SetInt("AppInstall", 1);
    co_yield engine::NextFrame;
    GoOn();
}

void FirstEnterState::GoOn() {
    GoTo(GameConfig::IsDevMode() ? GameStateID::CheckResVersion : GameStateID::GetServerInfo);
}

} // namespace vantor
