/*
 * Posts a form to the update service from a coroutine, sends it again after a failure, and stores
 * an accepted reply in the server configuration. StateUpdate() starts the coroutine once per entry
 * and goes on when mIsFinish is set. When the attempts are used up, the button of a message box
 * enters the state again, and OnEnter() clears both flags for a new round.
 */
#include "boot/update/GetServerInfoState.h"

#include "base/Log.h"
#include "base/Text.h"
#include "boot/states/BootScreen.h"
#include "core/config/GameConfig.h"
#include "core/config/GameConstant.h"
#include "core/io/HttpRequest.h"
#include "resources/update/ServiceMgr.h"

#include <algorithm>
#include <cctype>

namespace vantor {
namespace {

/// Names a setting of the configuration that looks like a misspelling of one of the two that would let the game
/// start; empty if there is none.
std::string FindMisspeltSetting() {
    constexpr std::string_view kWanted[] = {GameConstant::GameModeKey, "ServerUrl"};
    // "SeverUrl", for example, is one edit away from "ServerUrl" and so within the limit. The
    // first match is the one reported.
    constexpr std::size_t kMostEdits = 2;
    for (const std::string& key : GameConfig::GetClientConfigKeys())
        for (const std::string_view wanted : kWanted)
            if (!NearestNames(key, {std::string(wanted)}, kMostEdits).empty())
                return fmt::format(R"(; config.json has "{}": did you mean "{}"?)", key, wanted);
    return "";
}

} // namespace

void GetServerInfoState::OnEnter() {
    BootScreen::BeginStep("1");
    mIsRequest = false;
    mIsFinish = false;
}

void GetServerInfoState::StateUpdate() {
    // The exchange sets the flag and gives its old value, so later updates do not start a second
    // coroutine.
    if (!std::exchange(mIsRequest, true))
        Run(AskService());
    if (mIsFinish)
        GoTo(GameStateID::CheckResVersion);
}

void GetServerInfoState::OnQuit() {
    BootScreen::CloseInitView();
}

engine::Routine GetServerInfoState::AskService() {
    // Asking again cannot mend the configuration.
    if (GameConfig::GetServerUrl().value_or("").empty()) {
        std::string_view hint = ServiceMgr::GetMissingAddressHint();
        // Removes one character if the hint ends with a full stop and none otherwise, so that the
        // misspelling note can follow in the same sentence.
        hint.remove_suffix(hint.ends_with('.'));
        BootScreen::ShowStartFailure(std::string(hint) + FindMisspeltSetting());
        co_return;
    }
    // No value means success, and an empty string a failure without a message. The callbacks write
    // to it by reference, which works because the coroutine stays suspended here while the request
    // runs.
    std::optional<std::string> failure;
    const auto onReply = [&](const Bytes& body) { failure = TakeReply(body); };
    const auto onFailure = [&](const std::string& error) { failure = error; };
    // The limit counts resends, not attempts: 3 allows four passes. It must be at least 0, since
    // the code after the loop reads the failure of the last pass.
    for (int times = 0; times <= mMaxTimes; ++times) {
        // Assumes failure first, so a pass that finds no address to ask does not pass for a
        // success.
        failure = "";
        if (const std::optional<std::string> url = ServiceMgr::GetAddress("audit")) {
            engine::Routine request =
                HttpRequest::CreatePostRequestItor(*url, ServiceMgr::MakeAuditForm(), onReply, onFailure);
            co_yield std::move(request);
        }
        if (!failure) {
            mIsFinish = true;
            if (!GameConfig::IsChannel360())
                ServiceMgr::OnSendHttpPost(FunnelPoint::ServerInfoReceived);
            co_return;
        }
    }
    Log::Error("==============> Send Fail : {}", *failure);
    BootScreen::ShowMsgBox(GameConfig::GetStringConfig("2").value_or(""),
                           failure->empty() ? GameConfig::GetStringConfig("3").value_or("") : *failure,
                           [] { GoTo(GameStateID::GetServerInfo); });
}

std::optional<std::string> GetServerInfoState::TakeReply(const Bytes& body) {
    // An unreadable reply becomes an empty map, which fails the code test and gives an empty
    // message.
    StringMap reply = ServiceMgr::ParseReply(body).value_or(StringMap());
    if (reply["code"] != ServiceMgr::kAcceptedCode)
        return reply["message"];
    // Checked before anything is stored, so an incomplete reply leaves the configuration as it was
    // and leads to a resend.
    if (!reply.contains("client_ver") || !reply.contains("res_uri") || !reply.contains("state"))
        return "";
    GameConfig::SetServerConfig("version", reply["client_ver"]);
    GameConfig::SetServerConfig("res_url", reply["res_uri"]);
    GameConfig::SetServerConfig("shenhe", reply["state"]);
    // Optional: without it, an earlier "charge_id" stays.
    if (const std::string* charge = FindValue(reply, "charge_config_id"))
        GameConfig::SetServerConfig("charge_id", *charge);
    Log::Info("==============> Init version : {} , {} , {} , {}", reply["client_ver"], reply["res_uri"], reply["state"],
              GameConfig::GetServerConfig("charge_id").value_or(""));
    return std::nullopt;
}

} // namespace vantor
