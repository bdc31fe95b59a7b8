#pragma once

#include "base/Permanent.h"
#include "base/StringMap.h"
#include "engine/world/Object.h"

#include <memory>
#include <vector>

namespace vantor::engine {
class AssetBundle;
class AssetLoad;
} // namespace vantor::engine

namespace vantor {

class AssetLoadRequest;
class AssetTaskManager;

/// The asset manager's record of one bundle: who needs it, what it needs, and what has been loaded from it. The
/// loaded objects die when the bundle is unloaded; the record lives as long as the process.
class AssetBundleInfo : public Permanent {
public:
    /// A bundle whose file could not be opened is Loaded too.
    enum class AssetState { Unload, Loading, Loaded };

    AssetBundleInfo(std::string name, bool resourceMode, AssetTaskManager& tasks);

    /// How many bundles are Loaded.
    static int GetAssetBundleNum() { return sAssetBundleNum; }

    const std::string& GetAssetBundleName() const { return mAssetBundleName; }
    bool IsLoaded() const { return mState == AssetState::Loaded; }

    /// The direct dependencies, given once, before the record is used.
    void InitDependency(std::vector<AssetBundleInfo*> bundles) { mDirDepsBundleList = std::move(bundles); }
    /// Indirect dependencies count too: an asset's references may lead through any of them.
    bool IsDependencesLoaded();

    /// A bundle that is referenced holds one reference on each direct dependency. Losing the last queues its unload.
    void AddRef();
    void DelRef();

    /// Queues the opening of whichever bundles the request needs, and the loading of its asset.
    void StartLoadAsset(AssetLoadRequest& request, bool isQueueFirst);

    /// Null unless it has been loaded.
    engine::Object* GetAssetObj(std::string_view assetName) const;
    template <class T>
    T* GetAssetObjWithType(std::string_view assetName) const {
        return engine::Cast<T>(GetAssetObj(assetName));
    }

    /// Forgets one asset, which the next release of unused assets may then destroy. A sound loses its samples at once.
    void DelAssetRef(std::string_view assetName);

    // For the tasks.
    void LoadAssetBundleAsync();
    bool IsOpeningFile() const;
    void OnAssetBundleLoaded();
    /// Null if there is nothing to load from.
    std::shared_ptr<engine::AssetLoad> LoadAssetAsync(std::string_view assetName);
    void OnAssetObjLoaded(const std::string& assetName, std::shared_ptr<engine::AssetLoad> load);
    /// Unloads the bundle unless it is referenced. False if it must finish opening first.
    bool TryUnload();

private:
    const std::vector<AssetBundleInfo*>& GetNeededBundles();
    void StartLoadBundle(bool isQueueFirst);
    void StartUnloadBundle();
    void UnloadSelf();

    static inline int sAssetBundleNum = 0;

    std::string mAssetBundleName;
    bool mResourceMode;
    AssetTaskManager& mTasks;
    AssetState mState = AssetState::Unload;
    int mRefCount = 0;
    std::vector<AssetBundleInfo*> mDirDepsBundleList;
    std::vector<AssetBundleInfo*> mNeededBundles;
    std::shared_ptr<engine::AssetBundle> mAssetBundle;
    NameMap<std::shared_ptr<engine::AssetLoad>> mAssetObjMap;
};

} // namespace vantor
