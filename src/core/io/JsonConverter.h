#pragma once

#include "base/StringMap.h"

#include <optional>

namespace vantor {

class Json;

/// JSON to and from the flat string maps that configuration files and service replies are kept in.
class JsonConverter {
public:
    /// Adds every string, number and boolean under the last name before it, however deeply it is nested. One that has
    /// no name, or whose name is in the map already, is logged and skipped, and makes the result false.
    /// Throws Error for malformed text, after adding what came before the fault.
    static bool ParseJson(std::string_view text, StringMap& map);

    static std::string ToJsonString(const StringMap& map);

    /// Strings stay, numbers become decimal and booleans "True" or "False"; nothing for any other value.
    static std::optional<std::string> ScalarToText(const Json& value);
};

} // namespace vantor
