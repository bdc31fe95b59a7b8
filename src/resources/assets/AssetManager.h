#pragma once

#include "core/Singleton.h"
#include "resources/assets/AssetBundleInfo.h"
#include "resources/assets/AssetLoadRequest.h"
#include "resources/assets/AssetTaskManager.h"
#include "resources/assets/BundleDump.h"
#include "resources/assets/StreamingAssets.h"

#include <deque>

namespace vantor::engine {
class Sprite;
class Texture;
} // namespace vantor::engine

namespace vantor {

/// Owns every bundle and every object loaded from one.
///
/// A caller asks for (bundle, asset) and gets a request id, polls for finished ids, looks the object up, and in the end
/// releases the request, finished or not. A bundle stays loaded while a request or a dependent bundle needs it. Bundle
/// names may be given in any letter case; asset names are exact.
class AssetManager : public Singleton<AssetManager> {
public:
    void Start();
    void Update();

    int GetVersion() const { return 3; }

    /// Only the first list for a name counts, and only if nothing has mentioned that bundle yet. The name must be
    /// in lower case.
    void AddDependency(std::string bundleName, std::vector<std::string> dependencies);

    /// Returns the request's id, which is never reused; 0 for an empty bundle name. A request fails only if the
    /// bundle cannot be opened: it succeeds for an asset that the bundle lacks.
    int LoadAssetAsync(std::string_view bundleName, std::string_view assetName, bool isQueueFirst);

    /// Has a live request log its asset's name if the bundle does not hold it. The scripts' requests do so, since
    /// they still succeed; the framework's own look for assets that a game may leave out.
    void TellIfMissing(int id);

    /// The next finished request that has not been released; 0 if there is none. All callers share one queue.
    int GetFinishRequest(bool& success);

    /// A live request, or null. Lets the framework watch its own without taking others' ids from the queue.
    const AssetLoadRequest* GetAssetLoadRequest(int id) const { return FindValue(mAssetRequestMap, id); }

    /// Releases the request. One that still runs is never reported.
    void UnLoad(int id);

    void DelAssetRef(std::string_view bundleName, std::string_view assetName);
    void UnLoadUnuseAsset();

    /// Makes the record if there is none yet; null for an empty name.
    AssetBundleInfo* GetBundleInfo(std::string_view bundleName);

    /// These only look up what has been loaded.
    engine::Object* GetAssetObj(std::string_view bundleName, std::string_view assetName);
    template <class T>
    T* GetAssetObjWithType(std::string_view bundleName, std::string_view assetName) {
        return engine::Cast<T>(GetAssetObj(bundleName, assetName));
    }

    /// From the bundle's atlas descriptor; null until that has been loaded.
    engine::Sprite* GetSprite(std::string_view bundleName, std::string_view spName);
    engine::Texture* GetAlphaTexture(std::string_view bundleName, std::string_view textureName);

    int GetTaskNum() const { return mAssetTaskManager.GetTaskNum(); }
    void SetMaxTaskNum(int count) { AssetTask::SetMaxTaskNum(count); }
    int GetBundleNum() const { return AssetBundleInfo::GetAssetBundleNum(); }

    /// Marks the level in the list of bundles that F6 writes.
    void SetRoleLevel(int level);

    /// Plain packaged files, read by path.
    StreamingAssets& GetStreamingAssets() { return mStreamingAssets; }

private:
    using Requests = std::unordered_map<int, AssetLoadRequest>;

    AssetBundleInfo* FindBundleInfo(std::string_view bundleName);
    AssetBundleInfo& CreateBundleInfo(std::string_view bundleName);
    AssetLoadRequest& CreateLoadRequest(AssetBundleInfo& bundle, std::string_view assetName);
    void FreeLoadRequest(int id);
    void OnRequestFinish(const AssetLoadRequest& request);

    /// Assets come from the built-in resource folders, and no bundle file is opened.
    bool mIsResourceMode = false;
    AssetTaskManager mAssetTaskManager;
    NameMap<AssetBundleInfo> mBundleInfoMap;
    NameMap<std::vector<std::string>> mDependencyMap;

    int mAssetReqID = 0;
    Requests mAssetRequestMap;
    std::vector<Requests::node_type> mAssetRequestCache;
    std::deque<int> mFinishRequestQueue;

    BundleDump mDump;
    StreamingAssets mStreamingAssets;
};

} // namespace vantor
