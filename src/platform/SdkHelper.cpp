/*
 * Carries requests from the scripts to the Java side and outcomes back. A request is passed
 * straight on as a named call through GameTool, with its arguments in a list. An outcome goes
 * through mSdkEventList: OnSdkEvent adds it at the back, and Update takes one from the front for
 * the script handler. The list has no lock, so both have to run on the same thread.
 */
#include "platform/SdkHelper.h"

#include "base/Error.h"
#include "core/GameTool.h"
#include "core/config/GameConfig.h"
#include "core/config/GameConstant.h"
#include "engine/web/WebRequest.h"
#include "script/ScriptManager.h"

namespace vantor {

// Until this has run, GetSDKTag gives an empty text.
void SdkHelper::Start() {
    mSdkTag = GameConfig::GetClientConfig("mSdkTag");
    mDitchID = GameConfig::GetClientConfig(GameConstant::DitchIDKey);
}

void SdkHelper::OnSdkEvent(std::string ev, std::optional<StringMap> param) {
    mSdkEventList.push_back({std::move(ev), std::move(param)});
}

// One call delivers at most one event, so three queued events need three calls.
void SdkHelper::Update() {
    if (mSdkEventList.empty())
        return;
    const SdkEvent event = std::move(mSdkEventList.front());
    // Taken off before the handler runs: if the handler fails, the event does not come up again,
    // and one that it pushes joins the back of the list.
    mSdkEventList.pop_front();
    // An event without parameters reaches the handler with an empty map.
    ScriptManager::Instance().CallFunction("OnSDKEvent", event.ev, event.param.value_or(StringMap()));
}

void SdkHelper::CallHideSplash() const {
    GameTool::CallAndroidFunc("hideSplash");
}

void SdkHelper::CallSDKLogin() const {
    GameTool::CallAndroidFunc("CallSDKLogin");
}

void SdkHelper::CallSDKLogout() const {
    GameTool::CallAndroidFunc("CallSDKLogout");
}

void SdkHelper::CallSDKSwitchLogin() const {
    GameTool::CallAndroidFunc("CallSDKSwitchLogin");
}

void SdkHelper::CallSDKShowAccountCenter() const {
    GameTool::CallAndroidFunc("CallSDKShowAccountCenter");
}

void SdkHelper::CallSDKShowMenu() const {
    GameTool::CallAndroidFunc("CallSDKShowMenu");
}

void SdkHelper::CallSDKHideMenu() const {
    GameTool::CallAndroidFunc("CallSDKHideMenu");
}

void SdkHelper::CallSetUID(Text uid) const {
    GameTool::CallAndroidFunc("CallSetUID", {uid});
}

void SdkHelper::CallSDKSendData(Text jsonData) const {
    GameTool::CallAndroidFunc("CallSDKSendData", {jsonData});
}

void SdkHelper::CallSDKPay(Text rechargeID, Text productID, Text productName, Text productDesc, int price, int ratio,
                           int buyNum, int coinNum, Text serverID, Text serverName, Text roleID, Text roleName,
                           int roleLevel, Text vip, Text cpOrderNum, Text extension, Text uid) const {
    // The values go by position, without names, so their order has to match the Java method.
    GameTool::CallAndroidFunc("CallSDKPay",
                              {rechargeID, productID, productName, productDesc, price, ratio, buyNum, coinNum, serverID,
                               serverName, roleID, roleName, roleLevel, vip, cpOrderNum, extension, uid});
}

bool SdkHelper::CheckFunction(Text funName) const {
    return GameTool::CallAndroidFunc<bool>("CheckFunction", {funName});
}

void SdkHelper::CallGameLog(int key) const {
    GameTool::CallAndroidFunc("CallGameLog", {key});
}

void SdkHelper::CallJumpWebView(Text url) const {
    // The page that a script or a server names opens in the phone's browser view, which would show a file of the
    // device as readily.
    if (!engine::IsWebAddress(url))
        throw Error("Only an http or https page can be opened, not \"{}\"", url);
    GameTool::CallAndroidFunc("jumpWebView", {url});
}

int SdkHelper::GetSubChannelID() const {
    return GameTool::GetSubChannelId();
}

std::optional<std::string> SdkHelper::GetDeviceIMEI() const {
    return GameTool::GetDeviceIMEI();
}

} // namespace vantor
