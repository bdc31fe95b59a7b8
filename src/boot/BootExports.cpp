#include "boot/BootExports.h"

#include "binding/Exports.h"
#include "boot/AppDelegate.h"
#include "boot/GameClient.h"
#include "boot/VantorClient.h"
#include "core/GameStateMachine.h"
#include "engine/world/StoredTypes.h"

namespace vantor {

void ExportBootClasses(binding::Exports& lua) {
    lua.Class<VantorClient, engine::Component>("VantorClient.VantorClient").Field<&VantorClient::platform>("platform");

    lua.Class<AppDelegate>("VantorClient.AppDelegate")
        .Static<&AppDelegate::GetInstance>("GetInstance")
        .Method<&AppDelegate::Destroy>("Destroy")
        .Method<&AppDelegate::OnQuit>("OnQuit");

    lua.Class<GameStateBase>("VantorClient.GameStateBase");
    lua.Class<GameStateMachine>("VantorClient.GameStateMachine")
        .Static<&GameStateMachine::GetInstance>("GetInstance")
        .Method<&GameStateMachine::AddState>("AddState")
        .Method<&GameStateMachine::ChangeState>("ChangeState")
        .Method<&GameStateMachine::Update>("Update")
        .Method<&GameStateMachine::LateUpdate>("LateUpdate");
}

void AddBootTypes(engine::StoredTypes& types) {
    types.Add<VantorClient, GameClient>();
}

} // namespace vantor
