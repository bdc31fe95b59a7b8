#include "boot/VantorClient.h"

#include "base/Error.h"
#include "base/Log.h"
#include "boot/AppDelegate.h"
#include "core/AppInterface.h"
#include "core/config/GameConfig.h"
#include "engine/world/Application.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/Time.h"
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

} // namespace

void VantorClient::ListFields(engine::FieldVisitor& fields) {
    fields("platform", platform);
}

void VantorClient::OnStart() {
    if (AppDelegate::Instance().IsStarted()) {
        Log::Warning("'{}' is a second VantorClient and is removed", GetName());
        return DestroyNow(*this);
    }
    try {
        GameConfig::Init();
    } catch (const Error& failure) {
        SetEnabled(false);
        return engine::Application::Abort(failure.what());
    }
    mIsDriving = true;
    FillConfiguration();
    AppInterface::BindTo(*this);
    if (!GameConfig::IsChannel360())
        ServiceMgr::OnSendHttpPost(FunnelPoint::AppStarted);
    AppDelegate::Instance().Start();
}

void VantorClient::FillConfiguration() {
    GameConfig::SetServerConfig("version", "0");
    GameConfig::SetServerConfig("charge_id", "0");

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
    // The scripts go first, so that their finalisers still find the databases open.
    ScriptManager::Instance().Close();
    AppDelegate::Instance().Destroy();
}

} // namespace vantor
