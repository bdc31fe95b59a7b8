#include "resources/update/ServiceMgr.h"

#include "base/Error.h"
#include "base/Log.h"
#include "base/Text.h"
#include "core/GameTool.h"
#include "core/config/GameConfig.h"
#include "core/config/GameConstant.h"
#include "core/io/HttpRequest.h"
#include "core/io/JsonConverter.h"

#include <atomic>
#include <ctime>

namespace vantor {
namespace {

constexpr int kMaxReportSends = 3;

std::string Channel() {
    return GameConfig::GetClientConfig(GameConstant::ChannelID, "1");
}

std::string SubChannel() {
    return GameConfig::GetClientConfig(GameConstant::SubChannelID, "0");
}

engine::WebForm MakeSignedForm(std::initializer_list<StringMap::value_type> fields) {
    engine::WebForm form;
    for (const auto& [name, value] : fields)
        form.AddField(name, value);
    form.AddField("requestSign", ServiceMgr::Sign(fields, GameTool::GetHttpSecretKey()));
    return form;
}

} // namespace

void ServiceMgr::OnSendHttpPost(FunnelPoint pos) {
    const std::optional<std::string> url = GetAddress("loss");
    if (!url)
        return;
    const std::string point = std::to_string(static_cast<int>(pos));
    const std::string device = GameConfig::IsChannel360() ? GameConfig::GetClientConfig("uid")
                                                          : GameConfig::GetClientConfig(GameConstant::IMEI, "000000");
    const engine::WebForm form = MakeSignedForm({{"channelId", Channel()},
                                                 {"subChannelId", SubChannel()},
                                                 {"imei", device},
                                                 {"pos", point},
                                                 {"time", std::to_string(std::time(nullptr))}});
    if (GameConfig::GetClientConfigBool("LogEnable"))
        Log::Info("======================> 发送打点 : {} , 参数 ：{} , {} , {}", point, Channel(), SubChannel(),
                  device);
    OnHttpPostRepetitionLoss(*url, form, 0);
}

void ServiceMgr::OnHttpPostRepetitionLoss(const std::string& url, const engine::WebForm& form, int sendCount) {
    if (sendCount >= kMaxReportSends)
        return;
    const auto sendAgain = [=] { OnHttpPostRepetitionLoss(url, form, sendCount + 1); };
    const auto onReply = [=](const Bytes& body) {
        if (std::optional<StringMap> reply = ParseReply(body); reply && (*reply)["code"] != kAcceptedCode)
            sendAgain();
    };
    HttpRequest::CreatePostRequest(url, form, onReply, [=](const std::string&) { sendAgain(); });
}

std::int64_t ServiceMgr::ConvertDateTimep(std::int64_t ticks) {
    constexpr std::int64_t kTicksBefore1970 = 621'355'968'000'000'000;
    if (ticks < 0)
        throw Error("a tick count cannot be negative");
    return (ticks - kTicksBefore1970) / 10'000'000;
}

engine::WebForm ServiceMgr::MakeAuditForm() {
    return MakeSignedForm({{"channelId", Channel()},
                           {"subChannelId", SubChannel()},
                           {"ver", GameConfig::GetClientConfig(GameConstant::AuditVersion, "0")}});
}

std::optional<std::string> ServiceMgr::GetAddress(std::string_view operation) {
    std::string root = GameConfig::GetServerUrl().value_or("");
    if (!root.empty())
        return root.append(operation);
    Log::Error("GetServerInfo Error: DitchID Or RootUrl is Null!");
    // Once: each report of the start-up asks again.
    static constinit std::atomic<bool> hinted = false;
    if (!hinted.exchange(true))
        Log::Error("{}", GetMissingAddressHint());
    return std::nullopt;
}

std::string_view ServiceMgr::GetMissingAddressHint() {
    if (GameConfig::IsDevMode())
        return R"(No report is sent: "ServerUrl" in config.json gives the update service's address, which the dev )"
               R"(game mode does not need.)";
    return R"(Give "ServerUrl" in config.json, the update service's address, or "GameMode": "dev" to play without )"
           R"(the service.)";
}

std::optional<StringMap> ServiceMgr::ParseReply(ByteView body) {
    try {
        if (StringMap reply; JsonConverter::ParseJson(AsText(body), reply) && Contains(AsText(body), "{"))
            return reply;
    } catch (const Error&) {
        // Reported below, like any other reply that is not a flat object.
    }
    Log::Error("GetServerInfoState: Parse ServerConfig Error!");
    return std::nullopt;
}

std::string ServiceMgr::Sign(const StringMap& fields, std::string_view secret) {
    std::string text;
    for (const auto& [name, value] : fields)
        text += name + "=" + value;
    return GameTool::GetMD5(text.append(secret));
}

} // namespace vantor
