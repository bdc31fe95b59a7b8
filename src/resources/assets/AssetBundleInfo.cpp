/*
 * Keeps the reference count and load state of one bundle and queues the tasks that open it, load
 * from it and unload it. A first reference spreads to the dependencies, and losing the last one
 * takes those references back. Loading queues every needed bundle before the asset's own task.
 * Unloading is only queued, so TryUnload looks at the count again when its task runs.
 */
#include "resources/assets/AssetBundleInfo.h"

#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioClip.h"
#include "resources/assets/AssetPathCache.h"
#include "resources/assets/AssetTaskManager.h"
#include "resources/assets/AssetTasks.h"

#include <fmt/core.h>

#include <algorithm>
#include <unordered_set>

// The scripts declare the dependencies, to any depth and with any circles, so none of the walks here is recursive.

namespace vantor {

AssetBundleInfo::AssetBundleInfo(std::string name, bool resourceMode, AssetTaskManager& tasks)
    : mAssetBundleName(std::move(name)), mResourceMode(resourceMode), mTasks(tasks) {}

/// This bundle and all that it depends on, each after its own dependencies.
const std::vector<AssetBundleInfo*>& AssetBundleInfo::GetNeededBundles() {
    // Built once and kept, so the dependencies of all reachable bundles must be set before the
    // first call. An empty list means not built yet, since a built one holds at least this bundle.
    if (!mNeededBundles.empty())
        return mNeededBundles;
    std::unordered_set<const AssetBundleInfo*> seen{this};
    std::vector<std::pair<AssetBundleInfo*, std::size_t>> trail{{this, 0}};
    while (!trail.empty()) {
        // Each trail entry is a bundle and the index of its next dependency. If A needs B and C,
        // and B needs C, the trail grows to A, B, C and the result is C, B, A. C is skipped the
        // second time because it was seen. The two references are not used after the trail
        // changes, which may move its entries.
        auto& [bundle, next] = trail.back();
        if (next == bundle->mDirDepsBundleList.size()) {
            mNeededBundles.push_back(bundle);
            trail.pop_back();
        } else if (AssetBundleInfo* dependency = bundle->mDirDepsBundleList[next++]; seen.insert(dependency).second) {
            trail.emplace_back(dependency, 0);
        }
    }
    return mNeededBundles;
}

bool AssetBundleInfo::IsDependencesLoaded() {
    const std::vector<AssetBundleInfo*>& needed = GetNeededBundles();
    // The last entry is this bundle itself, the bottom of the trail, so it is left out.
    return std::all_of(needed.begin(), needed.end() - 1, std::mem_fn(&AssetBundleInfo::IsLoaded));
}

void AssetBundleInfo::AddRef() {
    if (mRefCount++ > 0)
        return;
    std::vector<AssetBundleInfo*> woken{this};
    // Goes by index because the list grows during the walk. Only a count that rises from 0 is
    // followed: if A needs B, a second AddRef on A makes its count 2 and leaves B at 1.
    for (std::size_t i = 0; i < woken.size(); ++i)
        for (AssetBundleInfo* dependency : woken[i]->mDirDepsBundleList)
            if (dependency->mRefCount++ == 0)
                woken.push_back(dependency);
}

void AssetBundleInfo::DelRef() {
    if (--mRefCount > 0)
        return;
    std::vector<AssetBundleInfo*> released{this};
    for (std::size_t i = 0; i < released.size(); ++i) {
        released[i]->StartUnloadBundle();
        for (AssetBundleInfo* dependency : released[i]->mDirDepsBundleList)
            if (--dependency->mRefCount == 0)
                released.push_back(dependency);
    }
}

void AssetBundleInfo::StartLoadAsset(AssetLoadRequest& request, bool isQueueFirst) {
    for (AssetBundleInfo* bundle : GetNeededBundles())
        bundle->StartLoadBundle(isQueueFirst);
    mTasks.AddTask(std::make_unique<LoadAssetTask>(request), isQueueFirst);
}

void AssetBundleInfo::StartLoadBundle(bool isQueueFirst) {
    // Bundles already loading or loaded are passed over. The state changes before the task runs,
    // so two requests in a row queue one opening.
    if (mState != AssetState::Unload)
        return;
    mState = AssetState::Loading;
    mTasks.AddTask(std::make_unique<LoadBundleTask>(*this), isQueueFirst);
}

void AssetBundleInfo::StartUnloadBundle() {
    mTasks.AddTask(std::make_unique<UnLoadBundleTask>(*this), false);
}

void AssetBundleInfo::LoadAssetBundleAsync() {
    // In resource mode no file is opened, so mAssetBundle stays null and IsOpeningFile is false.
    if (!mResourceMode)
        mAssetBundle = engine::AssetLoader::Get().OpenBundleAsync(
            mAssetBundleName, AssetPathCache::Instance().GetBundlePath(mAssetBundleName));
}

bool AssetBundleInfo::IsOpeningFile() const {
    return mAssetBundle && mAssetBundle->IsOpening();
}

void AssetBundleInfo::OnAssetBundleLoaded() {
    mState = AssetState::Loaded;
    ++sAssetBundleNum;
}

std::shared_ptr<engine::AssetLoad> AssetBundleInfo::LoadAssetAsync(std::string_view assetName) {
    // Outside resource mode this needs LoadAssetBundleAsync to have run, as mAssetBundle is used
    // without a test.
    if (!mResourceMode)
        return mAssetBundle->IsOpen() ? mAssetBundle->LoadAsync(assetName) : nullptr;
    const std::string_view folder = engine::AssetLoader::ResourceFolderOf(mAssetBundleName);
    if (folder.empty())
        return nullptr;
    return engine::AssetLoader::Get().LoadResourceAsync(fmt::format("{}/{}", folder, assetName));
}

void AssetBundleInfo::OnAssetObjLoaded(const std::string& assetName, std::shared_ptr<engine::AssetLoad> load) {
    mAssetObjMap[assetName] = std::move(load);
}

engine::Object* AssetBundleInfo::GetAssetObj(std::string_view assetName) const {
    const std::shared_ptr<engine::AssetLoad>* load = FindValue(mAssetObjMap, assetName);
    return load ? (*load)->GetAsset() : nullptr;
}

void AssetBundleInfo::DelAssetRef(std::string_view assetName) {
    const auto found = mAssetObjMap.find(assetName);
    if (found == mAssetObjMap.end())
        return;
    if (auto* clip = engine::Cast<engine::AudioClip>(found->second->GetAsset())) {
        clip->UnloadSamples();
        found->second->Expire();
    }
    mAssetObjMap.erase(found);
}

bool AssetBundleInfo::TryUnload() {
    // With no references, a bundle still Loading gives false, so the unload has to be tried again
    // later. One referenced again since the unload was queued stays loaded and gives true.
    if (mRefCount == 0 && IsLoaded())
        UnloadSelf();
    return mRefCount > 0 || mState == AssetState::Unload;
}

void AssetBundleInfo::UnloadSelf() {
    mState = AssetState::Unload;
    // Balances the increment in OnAssetBundleLoaded, which holds because only a Loaded bundle gets
    // here.
    --sAssetBundleNum;
    mAssetObjMap.clear();
    mAssetBundle.reset();
}

} // namespace vantor
