#pragma once

#include "base/StringMap.h"
#include "engine/web/WebForm.h"

#include <optional>

namespace vantor {

/// The milestones that the framework reports. Scripts may use further numbers.
enum class FunnelPoint { AppStarted = 1, ServerInfoReceived, UpdateEnded, ScriptsLoaded, PreloadFinished };

/// The client's side of the update service: its signed requests, and the funnel reports that tell how far players get.
class ServiceMgr {
public:
    /// The "code" of a reply that accepts the request.
    static constexpr std::string_view kAcceptedCode = "2000";

    /// Sends one report, up to three times. Nobody hears how it went.
    static void OnSendHttpPost(FunnelPoint pos);

    /// Unix seconds of a UTC time given in ticks of 100 ns since the year 1.
    static std::int64_t ConvertDateTimep(std::int64_t ticks);

    /// The request for the server information.
    static engine::WebForm MakeAuditForm();

    /// The address of one of the service's operations; nothing, after a log line, if no service is configured.
    static std::optional<std::string> GetAddress(std::string_view operation);
    /// What a game developer sets so that there is one, or why the "dev" game mode goes without.
    static std::string_view GetMissingAddressHint();

    /// Nothing, after a log line, unless the reply is a JSON object.
    static std::optional<StringMap> ParseReply(ByteView body);

    /// The "requestSign" of a request's other fields: the digest of each "name=value" in the order of the names,
    /// followed by the secret.
    static std::string Sign(const StringMap& fields, std::string_view secret);

private:
    static void OnHttpPostRepetitionLoss(const std::string& url, const engine::WebForm& form, int sendCount);
};

} // namespace vantor
