#pragma once

#include <cstdint>
#include <string_view>

namespace vantor {

/// Keys, secrets and identifiers fixed when the client is built, taken from the CMake file VANTOR_SETTINGS.
struct BuildSettings {
    static const std::string_view CipherKey;
    static const std::string_view CipherIv;
    static const std::string_view SigningSecret;
    static const std::uint32_t ScriptSeed;
    static const std::uint32_t GameId;
    static const std::string_view DebugConsoleCode;
    static const std::string_view ChannelListUrl;
};

} // namespace vantor
