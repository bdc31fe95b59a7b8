/*
 * Searches the scripts of every bundle for the path main.lua, and words the complaint if there is
 * none.
 */
#include "pack/StartScript.h"

#include "base/StringMap.h"
#include "base/Text.h"

#include <fmt/core.h>

namespace vantor::pack {

std::optional<std::string> FindMissingStartScript(const Content& content) {
    constexpr std::string_view kStart = "main.lua";
    // A value that is absent or cannot be parsed counts as false, so the search goes ahead.
    if (const std::string* raw = FindValue(content.config, "ScriptRawMode"); raw && ParseBool(*raw).value_or(false))
        return std::nullopt;
    std::string otherCase;
    for (const auto& [name, bundle] : content.bundles)
        for (const auto& [path, script] : bundle.scripts) {
            if (path == kStart)
                return std::nullopt;
            // Keeps the first near miss but searches on, since a later bundle may hold the exact
            // name. The whole path is compared, so "lua/Main.lua" is no near miss.
            if (otherCase.empty() && ToLower(path) == kStart)
                otherCase = name + "/" + path;
        }
    if (!otherCase.empty())
        return fmt::format("no bundle holds main.lua, which the game starts with: {} differs from it only by case",
                           otherCase);
    return "no bundle holds main.lua, which the game starts with: put it in a bundle folder, as scripts.ab/main.lua";
}

} // namespace vantor::pack
