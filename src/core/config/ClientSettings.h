#pragma once

#include "base/StringMap.h"

#include <climits>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vantor {

/// The settings of config.game that the framework reads: each one's name, kind, default and range. This table is the
/// only list of them: the client checks what it reads against it, the packer checks config.json against it, and the
/// settings table of docs/content.md is kept equal to it by a test. A game's scripts may read further keys of their
/// own, which nothing here knows.
struct ClientSetting {
    enum class Kind { Boolean, Integer, Text };

    std::string_view name;
    Kind kind = Kind::Text;
    /// As the reader takes it when the setting is absent or unusable; empty for none.
    std::string_view fallback;
    /// Integers only: the values that cannot make a loop spin, a wait never end or a list grow without end.
    int least = INT_MIN;
    int most = INT_MAX;
};

/// What a check found wrong with one key of a configuration.
struct SettingProblem {
    std::string key;
    /// An error is a known setting with a value that the client would not use; otherwise it is an unknown key close
    /// to a known one, which is likely mistyped.
    bool isError = false;
    std::string message;
};

class ClientSettings {
public:
    static std::span<const ClientSetting> All();
    static const ClientSetting* Find(std::string_view name);

    /// Why the text is not a value of the setting, or none if it is one.
    static std::optional<std::string> CheckValue(const ClientSetting& setting, std::string_view text);

    /// The known setting that a mistyped name most likely meant: the nearest by edits (a letter added, dropped,
    /// changed or two swapped, letter case aside), only if it is close. None for a known name.
    static std::optional<std::string_view> FindNearest(std::string_view name);

    /// Every problem of the configuration, in key order. A key far from every setting is taken for the game's own.
    static std::vector<SettingProblem> Check(const StringMap& config);
};

} // namespace vantor
