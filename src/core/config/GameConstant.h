#pragma once

#include <array>
#include <string_view>

namespace vantor {

/// Names in the client configuration that several classes read.
struct GameConstant {
    static constexpr std::string_view ChannelID = "ChannelID";
    static constexpr std::string_view AuditVersion = "AuditVersion";
    static constexpr std::string_view IMEI = "imei";
    static constexpr std::string_view SubChannelID = "SubChannelId";
    static constexpr std::string_view GameModeKey = "GameMode";
    static constexpr std::string_view GameModeDev = "dev";
    static constexpr std::string_view DitchIDKey = "DitchID";

    /// The log overlay drops errors that begin with one of these.
    static constexpr std::array<std::string_view, 1> filterErrors = {"Failed to read data for the AssetBundle"};
};

} // namespace vantor
