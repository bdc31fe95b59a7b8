/*
 * Turns bundle and asset names into records and numbered requests, and keeps both. A request is
 * created, queued through its bundle and, once finished, reported through a queue of ids that
 * GetFinishRequest empties. UnLoad gives it back, at once or when it finishes, and its map node is
 * kept for the next request. Update drives the tasks and file reads, so nothing advances without
 * it.
 */
#include "resources/assets/AssetManager.h"

#include "base/Text.h"
#include "core/config/GameConfig.h"
#include "engine/input/Input.h"
#include "resources/assets/AssetTasks.h"
#include "resources/descriptors/UIAtlasDesc.h"

#include <fmt/core.h>

namespace vantor {

void AssetManager::Start() {
    // Each record copies this mode when it is created, so it must be read before the first bundle
    // is asked for.
    mIsResourceMode = GameConfig::GetClientConfigBool("ResRawMode", false);
}

void AssetManager::Update() {
    mAssetTaskManager.Update();
    mStreamingAssets.Update();
    if (engine::Input::IsKeyHeld(engine::Key::F6))
        mDump.SaveDependentBundles();
}

void AssetManager::AddDependency(std::string bundleName, std::vector<std::string> dependencies) {
    // An empty name would otherwise get a record of its own in GetBundleInfo.
    std::erase(dependencies, "");
    mDependencyMap.emplace(std::move(bundleName), std::move(dependencies));
}

int AssetManager::LoadAssetAsync(std::string_view bundleName, std::string_view assetName, bool isQueueFirst) {
    if (bundleName.empty())
        return 0;
    mDump.Add(ToLower(bundleName));
    AssetBundleInfo& bundle = *GetBundleInfo(bundleName);
    // The request takes its reference on the bundle before loading is queued, so an unload still
    // waiting from earlier finds the bundle in use.
    AssetLoadRequest& request = CreateLoadRequest(bundle, assetName);
    bundle.StartLoadAsset(request, isQueueFirst);
    return request.GetRequestID();
}

int AssetManager::GetFinishRequest(bool& success) {
    success = false;
    while (!mFinishRequestQueue.empty()) {
        // UnLoad leaves the id of a finished request in the queue, so ids without a request are
        // skipped. With 4 and 5 queued and 4 released, the first call gives 5.
        const AssetLoadRequest* request = GetAssetLoadRequest(mFinishRequestQueue.front());
        mFinishRequestQueue.pop_front();
        if (request) {
            success = request->IsSuccess();
            return request->GetRequestID();
        }
    }
    return 0;
}

void AssetManager::TellIfMissing(int id) {
    if (AssetLoadRequest* request = FindValue(mAssetRequestMap, id))
        request->TellIfMissing();
}

void AssetManager::UnLoad(int id) {
    AssetLoadRequest* request = FindValue(mAssetRequestMap, id);
    if (!request)
        return;
    request->Cancel();
    // A running request is only marked, because its load task still refers to it. OnRequestFinish
    // frees it later.
    if (!request->IsRunning())
        FreeLoadRequest(id);
}

void AssetManager::DelAssetRef(std::string_view bundleName, std::string_view assetName) {
    if (AssetBundleInfo* bundle = FindBundleInfo(bundleName))
        bundle->DelAssetRef(assetName);
}

void AssetManager::UnLoadUnuseAsset() {
    mAssetTaskManager.AddTask(std::make_unique<UnloadUnuseAssetTask>(), false);
}

AssetBundleInfo* AssetManager::GetBundleInfo(std::string_view bundleName) {
    if (AssetBundleInfo* known = FindBundleInfo(bundleName); known || bundleName.empty())
        return known;

    // A record is entered before its dependencies are looked at, so that circular declarations end.
    std::vector<AssetBundleInfo*> created{&CreateBundleInfo(bundleName)};
    // The list grows while it is walked. If a and b need each other, a is created first, its name
    // b adds b, and b then finds a already known, so the walk ends after two records.
    for (std::size_t i = 0; i < created.size(); ++i) {
        const std::vector<std::string>* names = FindValue(mDependencyMap, created[i]->GetAssetBundleName());
        if (!names)
            continue;
        std::vector<AssetBundleInfo*> dependencies;
        for (const std::string& name : *names) {
            mDump.Add(name);
            AssetBundleInfo* known = FindBundleInfo(name);
            dependencies.push_back(known ? known : created.emplace_back(&CreateBundleInfo(name)));
        }
        created[i]->InitDependency(std::move(dependencies));
    }
    return created.front();
}

engine::Object* AssetManager::GetAssetObj(std::string_view bundleName, std::string_view assetName) {
    // May create the record, with its dependencies, but queues no load.
    const AssetBundleInfo* bundle = GetBundleInfo(bundleName);
    return bundle ? bundle->GetAssetObj(assetName) : nullptr;
}

engine::Sprite* AssetManager::GetSprite(std::string_view bundleName, std::string_view spName) {
    auto* atlas = GetAssetObjWithType<UIAtlasDesc>(bundleName, UIAtlasDesc::kAssetName);
    return atlas ? atlas->GetSprite(spName) : nullptr;
}

engine::Texture* AssetManager::GetAlphaTexture(std::string_view bundleName, std::string_view textureName) {
    auto* atlas = GetAssetObjWithType<UIAtlasDesc>(bundleName, UIAtlasDesc::kAssetName);
    return atlas ? atlas->GetAlphaTexture(textureName) : nullptr;
}

void AssetManager::SetRoleLevel(int level) {
    mDump.Add(fmt::format("lv_{}_{}", level, static_cast<float>(engine::Time::GetTime())));
}

AssetBundleInfo* AssetManager::FindBundleInfo(std::string_view bundleName) {
    // Nearly every name comes in lower case, and is found without making a copy.
    AssetBundleInfo* found = FindValue(mBundleInfoMap, bundleName);
    return found ? found : FindValue(mBundleInfoMap, ToLower(bundleName));
}

AssetBundleInfo& AssetManager::CreateBundleInfo(std::string_view bundleName) {
    const std::string name = ToLower(bundleName);
    // Records point to each other and tasks refer to them, so entries of this map must keep their
    // addresses and must not be erased.
    return mBundleInfoMap.try_emplace(name, name, mIsResourceMode, mAssetTaskManager).first->second;
}

AssetLoadRequest& AssetManager::CreateLoadRequest(AssetBundleInfo& bundle, std::string_view assetName) {
    const int id = ++mAssetReqID;
    if (!mAssetRequestCache.empty()) {
        // A released node gets the new id as its key and goes back into the map, which saves an
        // allocation. The look-up below then finds it, or makes a new request if none was spare.
        // Init sets every field, so nothing of the earlier use remains.
        mAssetRequestCache.back().key() = id;
        mAssetRequestMap.insert(std::move(mAssetRequestCache.back()));
        mAssetRequestCache.pop_back();
    }
    AssetLoadRequest& request = mAssetRequestMap[id];
    request.Init(id, bundle, assetName, [this](const AssetLoadRequest& finished) { OnRequestFinish(finished); });
    return request;
}

void AssetManager::FreeLoadRequest(int id) {
    // The id must be in the map, as an empty node has no request to reset. Moving the node leaves
    // the request at its address, so references to it stay valid.
    mAssetRequestCache.emplace_back(mAssetRequestMap.extract(id)).mapped().Reset();
}

void AssetManager::OnRequestFinish(const AssetLoadRequest& request) {
    // A request cancelled while running is freed here and its id is never queued.
    if (request.IsCancel())
        FreeLoadRequest(request.GetRequestID());
    else
        mFinishRequestQueue.push_back(request.GetRequestID());
}

} // namespace vantor
