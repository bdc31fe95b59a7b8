#pragma once

#include "base/Bytes.h"

#include <optional>
#include <string>

namespace vantor {

/// The list of the bundles that hold scripts: one name a line, stored as BZip2. The current list is a file in the
/// writable folder, at first a copy of the packaged one.
class ScriptList {
public:
    static constexpr std::string_view kName = "script_list";
    static constexpr std::string_view kExt = ".cfg";
    /// The text asset in which each listed bundle holds its archive of scripts.
    static constexpr std::string_view kAssetName = "data";

    static std::string GetPackagedName();
    static std::string GetServerName(int version);
    static std::string GetSavePath();

    /// Nothing, after a log line, if it does not decompress.
    static std::optional<std::vector<std::string>> Parse(ByteView compressed);

    /// Makes it the current list. False after a log line; the former one then stays.
    static bool Save(ByteView compressed);
};

} // namespace vantor
