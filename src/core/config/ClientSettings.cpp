/*
 * Checks the text values of a configuration against one constant table of settings. Check looks up
 * each key by its exact name: a known key has its value tested by CheckValue, and an unknown one
 * goes to FindNearest in search of a likely misspelling. An unknown key with no near match gives
 * no problem. Nothing here keeps state or changes the configuration, so acting on the problems is
 * up to the caller.
 */
#include "core/config/ClientSettings.h"

#include "base/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace vantor {
namespace {

using Kind = ClientSetting::Kind;

// In the order of docs/content.md's table.
constexpr ClientSetting kSettings[] = {
    {"GameMode", Kind::Text},
    {"ServerUrl", Kind::Text},
    {"SecretKey", Kind::Text},
    {"UpdateResEnable", Kind::Boolean, "false"},
    {"DownloadPriority", Kind::Integer, "0"},
    {"IsMiniPackage", Kind::Boolean, "false"},
    {"ResUrl", Kind::Text},
    {"VersionUrl", Kind::Text},
    // A frame rate of 0 would not wait between frames at all, and one far above any screen's would hardly wait.
    {"FPS", Kind::Integer, "30", 1, 240},
    // One picture is fetched for each number, and the splash waits for them all.
    {"Splash", Kind::Integer, "0", 0, 100},
    {"InitPlayMusicName", Kind::Text},
    {"ShenheHideSlider", Kind::Text},
    {"LogEnable", Kind::Boolean, "false"},
    {"LogMode", Kind::Integer, "0", 0, 3},
    {"LogLevel", Kind::Integer, "0", 0, 3},
    {"ShowFPS", Kind::Boolean, "false"},
    {"CrashReportEnable", Kind::Boolean, "false"},
    {"DebugConsole", Kind::Text},
    {"ScriptRawMode", Kind::Boolean, "false"},
    {"ScriptRawPath", Kind::Text},
    {"ScriptConfigPath", Kind::Text},
    {"ResRawMode", Kind::Boolean, "false"},
    {"Key", Kind::Text},
    {"Login", Kind::Text},
    {"Check", Kind::Text},
    {"Server", Kind::Text},
    {"Report", Kind::Text},
    {"ChannelID", Kind::Text, "1"},
    {"SubChannelId", Kind::Text, "0"},
    {"AuditVersion", Kind::Text, "0"},
    {"Channel360", Kind::Boolean, "false"},
    {"imei", Kind::Text, "000000"},
    {"uid", Kind::Text},
    {"Release", Kind::Text},
    {"mSdkTag", Kind::Text},
    {"DitchID", Kind::Text},
    {"VoiceEngineAppId", Kind::Text},
    {"VoiceEngineAppKey", Kind::Text},
};

// FPS reads as "a whole number from 1 to 240", and DownloadPriority, whose bounds are left at
// their defaults, as "a whole number". Setting one bound is enough to have both printed.
std::string DescribeRange(const ClientSetting& setting) {
    if (setting.least == INT_MIN && setting.most == INT_MAX)
        return "a whole number";
    return fmt::format("a whole number from {} to {}", setting.least, setting.most);
}

} // namespace

std::span<const ClientSetting> ClientSettings::All() {
    return kSettings;
}

const ClientSetting* ClientSettings::Find(std::string_view name) {
    // Letter case counts, so "fps" does not find FPS. The pointer leads into the constant table:
    // it stays valid, and the caller does not own it.
    const auto found = std::ranges::find(kSettings, name, &ClientSetting::name);
    return found == std::end(kSettings) ? nullptr : found;
}

std::optional<std::string> ClientSettings::CheckValue(const ClientSetting& setting, std::string_view text) {
    switch (setting.kind) {
    case Kind::Boolean:
        if (!ParseBool(text))
            return fmt::format("\"{}\" must be true or false, not \"{}\"", setting.name, text);
        return std::nullopt;
    case Kind::Integer: {
        // Reading into long long keeps a number beyond int, such as 3000000000, intact for the
        // comparison, so that it fails the range test even when most is INT_MAX.
        const std::optional<long long> number = ParseNumber<long long>(text);
        if (!number || *number < setting.least || *number > setting.most)
            return fmt::format("\"{}\" must be {}, not \"{}\"", setting.name, DescribeRange(setting), text);
        return std::nullopt;
    }
    case Kind::Text: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string_view> ClientSettings::FindNearest(std::string_view name) {
    if (Find(name))
        return std::nullopt;
    std::vector<std::string> names;
    for (const ClientSetting& setting : kSettings)
        names.emplace_back(setting.name);
    // Short names are close only to a name one edit away, or "Key" would be what "uid" meant.
    const std::vector<std::string> nearest = NearestNames(name, names, name.size() <= 4 ? 1 : 2);
    if (nearest.empty())
        return std::nullopt;
    // The local names die with this call, so the nearest one is looked up again to return a view
    // into the constant table.
    return Find(nearest.front())->name;
}

std::vector<SettingProblem> ClientSettings::Check(const StringMap& config) {
    std::vector<SettingProblem> problems;
    for (const auto& [key, value] : config) {
        if (const ClientSetting* setting = Find(key)) {
            if (std::optional<std::string> why = CheckValue(*setting, value))
                problems.push_back({key, true, fmt::format("config: {}", *why)});
        } else if (const std::optional<std::string_view> nearest = FindNearest(key)) {
            // The key keeps isError false, which lets a caller warn about it and still leave it in
            // place.
            problems.push_back(
                {key, false, fmt::format("config: unknown setting \"{}\"; did you mean \"{}\"?", key, *nearest)});
        }
    }
    return problems;
}

} // namespace vantor
