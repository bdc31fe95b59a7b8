#include "boot/BootExports.h"

#include "binding/Exports.h"
#include "boot/AppDelegate.h"
#include "boot/GameClient.h"
#include "boot/VantorClient.h"
#include "boot/launcher/LaunchGame.h"
#include "boot/views/InitModule.h"
#include "boot/views/InitMsgBoxView.h"
#include "core/GameStateMachine.h"
#include "engine/world/StoredTypes.h"

#include <cfloat>

namespace vantor {
namespace {

/// Takes a double, which unlike a float may be NaN: a script's 0 / 0, with nothing to load, is a full bar.
void SetLoadingPercent(InitModule& module, double share) {
    module.SetLoadingPercent(static_cast<float>(std::clamp<double>(share, -FLT_MAX, FLT_MAX)));
}

bool IsBoxOpen(const InitMsgBoxView& box) {
    return box.IsOpen();
}

engine::Transform* GetBoxChild(const InitMsgBoxView& box, std::string_view name) {
    return box.GetUIObj(name);
}

} // namespace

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

    lua.Class<InitModule>("VantorClient.InitModule")
        .Static<&InitModule::GetInstance>("GetInstance")
        .Method<&InitModule::OpenView>("OpenView")
        .Method<&InitModule::SetLoadingText>("SetLoadingText")
        .Method<&SetLoadingPercent>("SetLoadingPercent")
        .Method<&InitModule::ShowMsgBox>("ShowMsgBox")
        .Method<&InitModule::CloseLoadingView>("CloseLoadingView")
        .Method<&InitModule::UnloadInitRes>("UnloadInitRes")
        .Method<&InitModule::UnloadInitMusicRes>("UnloadInitMusicRes");

    lua.Class<InitMsgBoxView>("VantorClient.InitMsgBoxView")
        .Property<&IsBoxOpen>("IsOpen")
        .Method<&InitMsgBoxView::OpenView>("OpenView")
        .Method<&InitMsgBoxView::CloseView>("CloseView")
        .Method<&InitMsgBoxView::SetTitle>("SetTitle")
        .Method<&InitMsgBoxView::SetContent>("SetContent")
        .Method<&InitMsgBoxView::SetOkCallBack>("SetOkCallBack")
        .Method<&GetBoxChild>("GetUIObj");
}

void AddBootTypes(engine::StoredTypes& types) {
    types.Add<VantorClient, GameClient, LaunchGame>();
}

} // namespace vantor
