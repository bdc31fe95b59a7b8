#include "boot/VantorClient.h"

#include "base/Error.h"
#include "base/Log.h"
#include "boot/AppDelegate.h"
#include "core/AppInterface.h"
#include "core/GameTool.h"
#include "core/config/GameConfig.h"
#include "core/config/GameConstant.h"
#include "engine/java/Java.h"
#include "engine/world/Application.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/Time.h"
#include "platform/SdkHelper.h"
#include "resources/update/ServiceMgr.h"
#include "script/HostLuaDelegate.h"
#include "script/ScriptManager.h"

namespace vantor {
namespace {

void CopyToServerConfig(std::string_view serverKey, std::string_view clientKey) {
    GameConfig::SetServerConfig(serverKey, GameConfig::GetClientConfig(clientKey, ""));
}

template <class Argument>
void CallScripts(void (HostLuaDelegate::*forwarder)(Argument) const, Argument argument) {
    if (const std::shared_ptr<HostLuaDelegate> delegate = HostLuaDelegate::initstance)
        (*delegate.*forwarder)(argument);
}

/// The map of a message, from all that follows its first "#".
StringMap ParseParameters(std::string_view name, std::string_view text) {
    try {
        return GameTool::ParseJsonToDic(text.substr(std::min(name.size() + 1, text.size())));
    } catch (const Error& failure) {
        Log::Error("The Java side's message {} has no valid JSON part: {}", name, failure.what());
        return {};
    }
}

} // namespace

void VantorClient::OnNativeMessage(std::string_view text) {
    const std::string_view name = text.substr(0, text.find('#'));
    const bool isLogin = name.starts_with("AuthSuccess");
    // A login carries the player's credentials, under keys that differ from channel to channel.
    if (isLogin && name != text)
        Log::Info("================> OnNativeMessage : {}#(hidden)", name);
    else
        Log::Info("================> OnNativeMessage : {}", text);

    SdkHelper& sdk = SdkHelper::Instance();
    if (isLogin)
        sdk.OnSdkEvent("AuthSuccess", ParseParameters(name, text));
    else if (text == "SwitchAccount" || text == "LogoutFail")
        sdk.OnSdkEvent(std::string(text), std::nullopt);
    else if (text.starts_with("LogoutSuccess"))
        sdk.OnSdkEvent("LogoutSuccess", std::nullopt);
    else if (name.starts_with("PreCallSDKPay"))
        sdk.OnSdkEvent("PreCallSDKPay", ParseParameters(name, text));
    else if (text == "QuitGame")
        engine::Application::Quit();
    else if (text.starts_with("ImageCrop"))
        ScriptManager::Instance().CallFunction("OnCropImage", ParseParameters(name, text));
}

void VantorClient::ListFields(engine::FieldVisitor& fields) {
    fields("platform", platform);
}

void VantorClient::OnStart() {
    if (AppDelegate::Instance().IsStarted()) {
        Log::Warning("'{}' is a second VantorClient and is removed", GetName());
        return DestroyNow(*this);
    }
    SdkHelper::Instance().CallHideSplash();
    try {
        GameConfig::Init();
    } catch (const Error& failure) {
        SetEnabled(false);
        return engine::Application::Abort(failure.what());
    }
    mIsDriving = true;
    FillConfiguration();
    AppInterface::BindTo(*this);
    engine::Java::SetReceiver(OnNativeMessage);
    if (!GameConfig::IsChannel360())
        ServiceMgr::OnSendHttpPost(FunnelPoint::AppStarted);
    AppDelegate::Instance().Start();
}

void VantorClient::FillConfiguration() {
    GameConfig::SetServerConfig("version", "0");
    GameConfig::SetServerConfig("charge_id", "0");

    GameConfig::SetClientConfig(GameConstant::IMEI, GameTool::GetDeviceIMEI().value_or(""));
    const int subChannel = GameTool::GetSubChannelId();
    if (GameConfig::GetClientConfig(GameConstant::SubChannelID).empty())
        GameConfig::SetClientConfig(GameConstant::SubChannelID, std::to_string(subChannel));

    CopyToServerConfig("admin_url", "ServerUrl");
    CopyToServerConfig("secret_key", "SecretKey");
    GameConfig::FixParams(); // The launcher's choice replaces the two above.
    CopyToServerConfig("api_key", "Key");
    CopyToServerConfig("api_login", "Login");
    CopyToServerConfig("api_check", "Check");
    CopyToServerConfig("api_server", "Server");
    CopyToServerConfig("api_report", "Report");
}

void VantorClient::OnFixedUpdate() {
    CallScripts(&HostLuaDelegate::setHostToLuaFixedCallBack, engine::Time::GetDeltaTime());
}

void VantorClient::OnUpdate() {
    AppDelegate::Instance().Update();
    CallScripts(&HostLuaDelegate::setHostToLuaTickCallBack, engine::Time::GetDeltaTime());
}

void VantorClient::OnLateUpdate() {
    CallScripts(&HostLuaDelegate::setHostToLuaLateCallBack, engine::Time::GetDeltaTime());
}

void VantorClient::OnPause(bool paused) {
    HostComponent::OnPause(paused);
    CallScripts(&HostLuaDelegate::setHostToLuaAppPauseCallBack, paused);
}

void VantorClient::OnDestroy() {
    if (!mIsDriving)
        return;
    engine::Java::SetReceiver(nullptr);
    // The scripts go first, so that their finalisers still find the databases open.
    ScriptManager::Instance().Close();
    AppDelegate::Instance().Destroy();
}

} // namespace vantor
