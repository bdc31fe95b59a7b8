#include "boot/GameClient.h"

#include "boot/GameAppDelegate.h"
#include "core/AppInterface.h"

namespace vantor {

void GameClient::OnStart() {
    AppInterface::BindTo(*this);
    GameAppDelegate::Instance().Start();
}

void GameClient::OnUpdate() {
    GameAppDelegate::Instance().Update();
}

void GameClient::OnDestroy() {
    GameAppDelegate::Instance().Destroy();
}

} // namespace vantor
