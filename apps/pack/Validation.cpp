/*
 * Groups the content's files by bundle and by resource folder, compiles the scripts, and loads the
 * assets and scenes through an AssetLoader that reads from these groups. Validate makes the checks
 * that need no loader, and CheckAssets then takes resource folders, scenes and bundles in that
 * order. A bad script, scene or name throws at once. Problems with assets are collected until a
 * round of loading is over, so that the best culprit can be named.
 */
#include "pack/Validation.h"

#include "base/Text.h"
#include "binding/Stack.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/AssetLoader.h"
#include "engine/world/ObjectReader.h"
#include "pack/NamingFile.h"
#include "resources/lists/ScriptList.h"

namespace vantor::pack {
namespace {

/// A bundle's or a resource folder's files, straight from the content.
class SourceAssets final : public engine::AssetFiles {
public:
    // Assets are keyed by stem, so two files that differ only in their ending clash. The one added
    // first keeps the name and is cited in the error.
    void Add(std::string_view path, const SourceFile& file) {
        const engine::AssetFileName name(path);
        if (!name.IsAsset())
            throw Error("{}: no kind of asset has the ending \"{}\"", file.origin, name.ending);
        if (const auto [other, isNew] = Assets.emplace(name.stem, Source{name, &file}); !isNew)
            throw Error("{}: the name \"{}\" is taken by {}", file.origin, name.stem, other->second.file->origin);
    }

    std::optional<File> Read(std::string_view assetName) override {
        const Source* source = FindValue(Assets, assetName);
        return source ? std::optional(File{source->name, source->file->bytes}) : std::nullopt;
    }

    struct Source {
        engine::AssetFileName name;
        // Points into the Content given to Validate, so an entry is good only as long as that is.
        const SourceFile* file;
    };
    std::map<std::string, Source, std::less<>> Assets;
};

using AssetGroups = std::map<std::string, std::shared_ptr<SourceAssets>, std::less<>>;

SourceAssets& GroupNamed(AssetGroups& groups, std::string_view name) {
    return *groups.try_emplace(std::string(name), std::make_shared<SourceAssets>()).first->second;
}

// Compiles the script in a fresh state without ever running it. The mode "t" admits source text
// only, not precompiled chunks. The "=" makes Lua use the chunk name as it stands, so a message
// reads "line:3: ..." after the script's origin.
void CheckScript(const SourceFile& script) {
    const std::unique_ptr<lua_State, void (*)(lua_State*)> lua(luaL_newstate(), lua_close);
    const std::string_view source = SkipByteOrderMark(AsText(script.bytes));
    if (luaL_loadbufferx(lua.get(), source.data(), source.size(), "=line", "t") != LUA_OK)
        throw Error("{}: {}", script.origin, lua_tostring(lua.get(), -1));
}

/// A damaged asset is named before those that merely refer to it.
class Problems {
public:
    void Note(const engine::AssetLoad& load, const SourceFile& file) {
        // A load that yields an asset and still has a problem is sound itself but refers to
        // something bad; one without an asset is damaged.
        std::string& first = load.GetAsset() ? mFirstBadReference : mFirstDamage;
        if (first.empty() && !load.GetProblem().empty())
            first = fmt::format("{}: {}", file.origin, load.GetProblem());
    }

    void ThrowIfAny() const {
        for (const std::string& problem : {mFirstDamage, mFirstBadReference})
            if (!problem.empty())
                throw Error("{}", problem);
    }

private:
    std::string mFirstDamage;
    std::string mFirstBadReference;
};

void CheckScene(const SourceFile& scene, engine::AssetLoader& loader) {
    const auto resolve = [&](std::string_view reference, const engine::ClassInfo& type) {
        engine::Object* asset = loader.LoadForScene(reference, type);
        // An empty reference is allowed and stays null; only a name that leads nowhere is an
        // error.
        if (!asset && !reference.empty())
            throw Error("cannot find the {} \"{}\"", type.name, reference);
        return asset;
    };
    // Reading is the whole check, so the tree is dropped unfinished.
    engine::TreeBuilder neverFinished;
    engine::ObjectReader::ReadScene(Json::Parse(AsText(scene.bytes)), resolve, neverFinished);
}

void CheckAssets(const Content& content, const AssetGroups& bundles, const AssetGroups& folders) {
    // An unknown folder is served as an empty one, never as null.
    engine::AssetLoader loader([&folders](const std::string& folder) {
        const std::shared_ptr<SourceAssets>* files = FindValue(folders, folder);
        return files ? *files : std::make_shared<SourceAssets>();
    });
    Problems problems;
    const auto check = [&](const std::shared_ptr<engine::AssetLoad>& load, const SourceFile& file) {
        loader.Wait(*load);
        problems.Note(*load, file);
    };

    // What is built in is checked first, while no bundle is open, since it is loaded before any bundle is.
    for (const auto& [folder, files] : folders)
        for (const auto& [name, source] : files->Assets)
            check(loader.LoadResourceAsync(folder + "/" + name), *source.file);
    // Thrown before the scenes are read, so that no scene is blamed for a damaged asset that it
    // uses.
    problems.ThrowIfAny();
    for (const auto& file : content.copied)
        if (file.first.starts_with("scenes/"))
            NamingFile(file.second.origin, [&] { CheckScene(file.second, loader); });

    // Every bundle is asked to open before the first asset is loaded, so a bundle's place in the
    // map does not decide which others have been requested by then.
    std::vector<std::shared_ptr<engine::AssetBundle>> opened;
    // The callback holds its own share of the files, so they last as long as it does.
    for (const auto& bundle : bundles)
        opened.push_back(loader.OpenBundleAsync(bundle.first, [files = bundle.second] { return files; }));
    for (const std::shared_ptr<engine::AssetBundle>& bundle : opened)
        for (const auto& [name, source] : bundles.at(bundle->GetName())->Assets)
            check(bundle->LoadAsync(name), *source.file);
    problems.ThrowIfAny();
}

} // namespace

void Validate(const Content& content) {
    AssetGroups bundles;
    for (const auto& [name, bundle] : content.bundles) {
        // Made even for a bundle without assets, so that CheckAssets opens that one too.
        SourceAssets& files = GroupNamed(bundles, name);
        for (const auto& [path, file] : bundle.assets)
            files.Add(path, file);
        for (const auto& [path, script] : bundle.scripts)
            CheckScript(script);
        // The name is reserved only in a bundle that has scripts.
        if (const auto* clash = FindValue(files.Assets, ScriptList::kAssetName); clash && !bundle.scripts.empty())
            throw Error("{}: its name is taken by the bundle's scripts", clash->file->origin);
    }

    AssetGroups folders;
    constexpr std::string_view kResources = "resources/";
    for (const auto& [path, file] : content.copied) {
        const std::string_view folder = std::string_view(path).substr(0, path.rfind('/'));
        // "resources/ui/a.png" goes to the group "ui". For "resources/a.png" the folder is
        // "resources", one character shorter than the prefix, and without std::min substr would
        // throw instead of giving the empty name.
        if (path.starts_with(kResources))
            GroupNamed(folders, folder.substr(std::min(kResources.size(), folder.size()))).Add(path, file);
    }
    CheckAssets(content, bundles, folders);
}

} // namespace vantor::pack
