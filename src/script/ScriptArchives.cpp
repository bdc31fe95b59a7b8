#include "script/ScriptArchives.h"

#include "base/Error.h"
#include "base/Log.h"
#include "base/ScopeExit.h"
#include "base/Text.h"
#include "core/GameTool.h"
#include "core/io/FileUtils.h"
#include "engine/assets/TextAsset.h"
#include "resources/assets/AssetManager.h"
#include "resources/assets/AssetPathCache.h"
#include "resources/lists/ScriptList.h"

#include <algorithm>

namespace vantor {
namespace {

/// How long a bundle that cannot be opened may take to be unloaded before its earlier copy is loaded in its place.
constexpr int kUnloadFrames = 300;

std::vector<std::string> ReadScriptList() {
    Bytes list = FileUtils::GetFileData(ScriptList::GetSavePath());
    if (list.empty())
        list = AssetPathCache::Instance().InitScriptList();
    return ScriptList::Parse(list).value_or(std::vector<std::string>());
}

} // namespace

engine::Routine ScriptArchives::OpenListedBundles(bool& opened) {
    std::vector<std::string> bundleNames = ReadScriptList();
    mIsListEmpty = bundleNames.empty();
    std::vector<std::string> broken;
    engine::Routine first = Open(bundleNames, broken);
    co_yield std::move(first);
    if (broken.empty()) {
        opened = !bundleNames.empty();
        co_return;
    }

    // A download that has passed its checksum may still not open, if the release itself is wrong. The release fails
    // as a whole, and the one before it serves, with its own script list.
    bool fellBack = false;
    engine::Routine back = FallBack(bundleNames, broken, fellBack);
    co_yield std::move(back);
    if (!fellBack)
        co_return;
    *this = {};
    broken.clear();
    bundleNames = ReadScriptList();
    engine::Routine again = Open(bundleNames, broken);
    co_yield std::move(again);
    opened = broken.empty() && !bundleNames.empty();
}

std::vector<std::string> ScriptArchives::GetSuspects() const {
    if (!Has("main.lua"))
        return {mOpened.begin(), mOpened.end()};
    return {mRead.begin(), mRead.end()};
}

engine::Routine ScriptArchives::FallBack(std::vector<std::string> bundleNames, std::vector<std::string> suspects,
                                         bool& fellBack) {
    AssetPathCache& copies = AssetPathCache::Instance();
    if (copies.IsReleaseKept()) {
        fellBack = copies.FallBackRelease();
    } else {
        std::erase_if(suspects, [&](const std::string& name) { return !copies.ForgetDownload(name); });
        fellBack = !suspects.empty();
        bundleNames = std::move(suspects);
    }
    const bool& forgotten = fellBack;
    AssetManager& assets = AssetManager::Instance();
    for (int frame = 0; forgotten && frame < kUnloadFrames; ++frame) {
        const auto isLoaded = [&](const std::string& name) { return assets.GetBundleInfo(name)->IsLoaded(); };
        if (std::none_of(bundleNames.begin(), bundleNames.end(), isLoaded))
            break;
        co_yield engine::NextFrame;
    }
}

engine::Routine ScriptArchives::Open(const std::vector<std::string>& bundleNames, std::vector<std::string>& broken) {
    AssetManager& assets = AssetManager::Instance();
    std::vector<int> requests;
    const auto releaseAll = [&] {
        for (const int id : std::exchange(requests, {}))
            assets.UnLoad(id);
    };
    const ScopeExit release(releaseAll);
    for (const std::string& name : bundleNames)
        requests.push_back(assets.LoadAssetAsync(name, ScriptList::kAssetName, false));

    const auto isRunning = [&](int id) {
        const AssetLoadRequest* request = assets.GetAssetLoadRequest(id);
        return request && request->IsRunning();
    };
    while (std::any_of(requests.begin(), requests.end(), isRunning)) {
        co_yield engine::NextFrame;
        // Whatever finishes now was not asked for by the scripts that are about to start.
        for (bool success = false; assets.GetFinishRequest(success) != 0;) {
        }
    }

    for (const std::string& name : bundleNames) {
        try {
            Add(name);
        } catch (const Error& failure) {
            Log::Error("The script bundle {}: {}", name, failure.what());
            broken.push_back(name);
        }
    }
    releaseAll(); // Now, so that a bundle that failed can be unloaded while this routine's caller goes on.
}

void ScriptArchives::Add(const std::string& bundleName) {
    const auto* data =
        AssetManager::Instance().GetAssetObjWithType<engine::TextAsset>(bundleName, ScriptList::kAssetName);
    if (!data)
        throw Error("its asset \"{}\" could not be loaded", ScriptList::kAssetName);
    const auto decipher = [](ByteView bytes) {
        return GameTool::Decrypt(bytes, GameTool::mEncryptKey, GameTool::mEncryptIv);
    };
    const auto archive = std::make_shared<const ZipReader>(decipher(decipher(data->GetBytes())));
    const std::string* opened = &*mOpened.insert(bundleName).first;
    const std::vector<std::string>& names = archive->GetNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i].ends_with(".lua"))
            mModules.emplace(names[i], Entry{archive, i, opened});
}

std::string ScriptArchives::FindOtherCase(std::string_view entryName) const {
    const std::string wanted = ToLower(entryName);
    for (const auto& [name, entry] : mModules)
        if (ToLower(name) == wanted)
            return *entry.bundleName + "/" + name;
    return "";
}

Bytes ScriptArchives::Read(std::string_view entryName) const {
    const Entry& entry = mModules.find(entryName)->second;
    mRead.insert(*entry.bundleName); // Before the read, which may find the entry damaged.
    return entry.archive->Read(entry.index);
}

} // namespace vantor
