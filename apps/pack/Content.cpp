/*
 * Merges the content folders into one map keyed by relative path, then sorts the files into
 * bundles, copied files and the configuration. Folders are read in the order given, so a later
 * file has replaced an earlier one before Place sees either. pack.json leaves the map first and is
 * applied last, since its settings name bundles that exist only once their files are placed.
 */
#include "pack/Content.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Text.h"
#include "core/io/JsonConverter.h"
#include "pack/NamingFile.h"
#include "pack/Recipes.h"

#include <filesystem>
#include <utility>

namespace vantor::pack {
namespace {

constexpr std::string_view kBundleEnding = ".ab";

bool IsPassedOver(std::string_view path) {
    return path.starts_with('.') || Contains(path, "/.") || path.ends_with(".md");
}

// A recipe is carried out here and stored under its path without the recipe ending, so it competes
// for that path as a plain file would. One that a later folder replaces is still carried out, and
// can still fail.
void ReadFolder(const std::string& folder, SourceFiles& files) {
    if (!std::filesystem::is_directory(folder))
        throw Error("{}: no such folder", folder);
    for (std::string path : ListFiles(folder, Depth::All)) {
        if (IsPassedOver(path))
            continue;
        const std::string origin = folder + "/" + path;
        std::optional<Bytes> bytes = ReadFile(origin);
        if (!bytes)
            throw Error("{}: cannot be read", origin);
        if (path.ends_with(kRecipeEnding)) {
            path.resize(path.size() - kRecipeEnding.size());
            bytes = NamingFile(origin, [&] {
                return CarryOutRecipe(Json::Parse(AsText(*bytes)), origin.substr(0, origin.rfind('/')));
            });
        }
        files[path] = {origin, std::move(*bytes)};
    }
}

/// A bundle's name is also part of a URL and a field of the file list, and the client asks for it in lower case.
void CheckBundleName(std::string_view name) {
    if (name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_-./") != std::string_view::npos)
        throw Error("a bundle's path may only have lower-case letters, digits, \"_\", \"-\" and \".\"");
}

StringMap ReadConfig(const Json& document) {
    StringMap config;
    for (const auto& [key, value] : document.AsMembers()) {
        const std::optional<std::string> text = JsonConverter::ScalarToText(value);
        if (!text || !config.emplace(key, *text).second)
            throw Error("\"{}\" must be given once, as a string, number or boolean", key);
    }
    return config;
}

void ReadBundleSettings(const Json& document, Content& content) {
    for (const auto& [name, settings] : document.AsMembers()) {
        SourceBundle* bundle = FindValue(content.bundles, name);
        if (!bundle)
            throw Error("there is no bundle {}", name);
        for (const auto& [key, value] : settings.AsMembers()) {
            // A priority outside the range of int fails this test and ends in the error below,
            // rather than being cut short by the cast.
            if (key == "priority" && std::in_range<int>(value.AsInteger()))
                bundle->priority = static_cast<int>(value.AsInteger());
            else if (key == "packaged")
                bundle->isPackaged = value.AsBool();
            else
                throw Error("{} has a bad setting \"{}\"", name, key);
        }
        // PackApplication lists the script archives of packaged bundles alone, so these scripts
        // would be missing from its list. The check waits until all of the bundle's settings are
        // read, so their order does not matter.
        if (!bundle->isPackaged && !bundle->scripts.empty())
            throw Error("{} holds scripts, so it must be packaged", name);
    }
}

void Place(const std::string& path, SourceFile file, Content& content) {
    // The first ".ab/" ends the bundle's name: "maps/far.ab/trees/oak.glb" gives the bundle
    // "maps/far.ab" and the asset "trees/oak.glb". A later ".ab/" in the path is just part of the
    // asset's path.
    const std::size_t bundleEnd = path.find(std::string(kBundleEnding) + "/");
    if (path.starts_with("packaged/") || path.starts_with("resources/") || path.starts_with("scenes/")) {
        content.copied[path] = std::move(file);
    } else if (bundleEnd != std::string::npos) {
        const std::string name = path.substr(0, bundleEnd + kBundleEnding.size());
        CheckBundleName(name);
        SourceBundle& bundle = content.bundles[name];
        (path.ends_with(".lua") ? bundle.scripts : bundle.assets)[path.substr(name.size() + 1)] = std::move(file);
    } else if (path == "config.json") {
        content.config = ReadConfig(Json::Parse(AsText(file.bytes)));
    } else {
        throw Error("belongs in a bundle, or in packaged/, resources/ or scenes/");
    }
}

} // namespace

Content Content::Read(const std::vector<std::string>& folders) {
    SourceFiles files;
    for (const std::string& folder : folders)
        ReadFolder(folder, files);

    Content content;
    const SourceFiles::node_type settings = files.extract("pack.json");
    // The origin is copied because Place is handed the file by move, while NamingFile still needs
    // the name for an error.
    for (auto& file : files)
        NamingFile(std::string(file.second.origin), [&] { Place(file.first, std::move(file.second), content); });
    if (settings)
        NamingFile(settings.mapped().origin,
                   [&] { ReadBundleSettings(Json::Parse(AsText(settings.mapped().bytes)), content); });
    return content;
}

} // namespace vantor::pack
