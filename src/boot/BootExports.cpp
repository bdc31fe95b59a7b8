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
    lua.Class<VantorClient, engine::Component>("VantorClient.VantorClient")
        .DescribeClass("The framework's way in: starts it, drives it every frame, and stops it when destroyed.")
        .Field<&VantorClient::platform>("platform")
        .Describe(
            "The server platform, for the scripts: 0 Develop, 1 Release, 2 Tovrel; the framework does not read it.");

    lua.Class<AppDelegate>("VantorClient.AppDelegate")
        .DescribeClass("Starts the managers and the boot states, drives them every frame, and stops them.")
        .Static<&AppDelegate::GetInstance>("GetInstance")
        .Describe("The one delegate.")
        .Method<&AppDelegate::Destroy>("Destroy")
        .Describe("Ends the threads and closes the databases; it is safe to repeat.")
        .Method<&AppDelegate::OnQuit>("OnQuit")
        .Describe("Calls the scripts' OnQuit.");

    lua.Class<GameStateBase>("VantorClient.GameStateBase")
        .DescribeClass("One step of the boot, which moves the machine on by itself.");
    lua.Class<GameStateMachine>("VantorClient.GameStateMachine")
        .DescribeClass("Runs the boot states one at a time, and owns them.")
        .Static<&GameStateMachine::GetInstance>("GetInstance")
        .Describe("The one state machine.")
        .Method<&GameStateMachine::AddState>("AddState")
        .Describe("Adds a state under a number; a missing state or a number taken is an error.", "id, state")
        .Method<&GameStateMachine::ChangeState>("ChangeState")
        .Describe(
            "Quits the current state and enters that one, even if it is the same; an unknown number changes nothing.",
            "id")
        .Method<&GameStateMachine::Update>("Update")
        .Describe("Runs the current state's frame.")
        .Method<&GameStateMachine::LateUpdate>("LateUpdate")
        .Describe("Runs the current state's late frame.");

    lua.Class<InitModule>("VantorClient.InitModule")
        .DescribeClass("Loads what the boot shows and owns its views, until the scripts take over the screen.")
        .Static<&InitModule::GetInstance>("GetInstance")
        .Describe("The one boot module.")
        .Method<&InitModule::OpenView>("OpenView")
        .Describe("Opens the loading view.")
        .Method<&InitModule::SetLoadingText>("SetLoadingText")
        .Describe("Sets the text of the loading view.", "text")
        .Method<&SetLoadingPercent>("SetLoadingPercent")
        .Describe("Sets the loading bar, from 0 to 1; NaN fills it.", "share")
        .Method<&InitModule::ShowMsgBox>("ShowMsgBox")
        .Describe("Opens a new message box each time.")
        .Method<&InitModule::CloseLoadingView>("CloseLoadingView")
        .Describe("Closes the loading view.")
        .Method<&InitModule::UnloadInitRes>("UnloadInitRes")
        .Describe("Releases the views' layouts and the loading picture; a view opened later has no content.")
        .Method<&InitModule::UnloadInitMusicRes>("UnloadInitMusicRes")
        .Describe("Releases the boot music.");

    lua.Class<InitMsgBoxView>("VantorClient.InitMsgBoxView")
        .DescribeClass("A message with a title and one button, on the screen until CloseView.")
        .Property<&IsBoxOpen>("IsOpen")
        .Describe("Whether the box is on the screen.")
        .Method<&InitMsgBoxView::OpenView>("OpenView")
        .Describe("Puts the box on the screen.")
        .Method<&InitMsgBoxView::CloseView>("CloseView")
        .Describe("Takes the box off the screen.")
        .Method<&InitMsgBoxView::SetTitle>("SetTitle")
        .Describe("Sets the title.", "text")
        .Method<&InitMsgBoxView::SetContent>("SetContent")
        .Describe("Sets the message.", "text")
        .Method<&InitMsgBoxView::SetOkCallBack>("SetOkCallBack")
        .Describe("Sets the function the button calls with the screen point; the button does not close the box.",
                  "callback")
        .Method<&GetBoxChild>("GetUIObj")
        .Describe("A named child of the box, or nil.", "name");
}

void AddBootTypes(engine::StoredTypes& types) {
    types.Add<VantorClient, GameClient, LaunchGame>();
}

} // namespace vantor
