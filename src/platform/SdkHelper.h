#pragma once

#include "base/StringMap.h"
#include "core/Singleton.h"

#include <deque>
#include <optional>

namespace vantor {

/// The scripts' link to the channel SDK on the Java side. Requests are calls of the activity's methods, whose failure
/// is logged and gives a neutral result. Outcomes come back as events, which wait here until the game is playing.
class SdkHelper : public Singleton<SdkHelper> {
public:
    using Text = const std::string&;

    struct SdkEvent {
        std::string ev;
        std::optional<StringMap> param;
    };

    /// The milestones of CallGameLog.
    enum Milestone : int {
        START_GAME_SCREEN,
        START_TUTORIAL,
        COMPLETE_TUTORIAL,
        START_RESOURCE,
        FINISH_RESOURCE,
        START_EXTRACTION,
        FINISH_EXTRACTION,
        START_CHARACTER_CREATION,
        FINISH_CHARACTER_CREATION,
    };

    void Start();
    const std::string& GetSDKTag() const { return mSdkTag; }

    void OnSdkEvent(std::string ev, std::optional<StringMap> param);
    /// Hands the oldest event, if any, to the MainTable's "OnSDKEvent".
    void Update();

    void CallHideSplash() const;
    void CallSDKLogin() const;
    void CallSDKLogout() const;
    void CallSDKSwitchLogin() const;
    void CallSDKShowAccountCenter() const;
    void CallSDKShowMenu() const;
    void CallSDKHideMenu() const;
    void CallSetUID(Text uid) const;
    void CallSDKSendData(Text jsonData) const;
    void CallSDKPay(Text rechargeID, Text productID, Text productName, Text productDesc, int price, int ratio,
                    int buyNum, int coinNum, Text serverID, Text serverName, Text roleID, Text roleName, int roleLevel,
                    Text vip, Text cpOrderNum, Text extension, Text uid) const;
    bool CheckFunction(Text funName) const;
    void CallGameLog(int key) const;
    void CallJumpWebView(Text url) const;
    int GetSubChannelID() const;
    std::optional<std::string> GetDeviceIMEI() const;

private:
    std::deque<SdkEvent> mSdkEventList;
    std::string mSdkTag;
    std::string mDitchID;
};

} // namespace vantor
