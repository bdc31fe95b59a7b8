#pragma once

#include "base/BackgroundWork.h"
#include "engine/assets/AssetBundle.h"

namespace vantor::engine {

/// Opens bundles and decodes assets in the background, and finishes them on the main thread, a few milliseconds'
/// worth each frame.
///
/// In a document, "asset" names another asset of the same bundle, and "bundle:asset" one of a bundle that is open or
/// opening, or else of the built-in resource folder that stands for it. A reference that leads nowhere is logged
/// and left empty.
class AssetLoader {
public:
    /// The engine's loader. A tool may make one of its own, which must outlive its bundles.
    static AssetLoader& Get();
    AssetLoader();
    ~AssetLoader();

    /// Others refer to the bundle by `name`, in any letter case, for as long as the caller holds it.
    std::shared_ptr<AssetBundle> OpenBundleAsync(std::string_view name, std::string path);

    /// Loads "folder/asset" from below resources/ in the application data folder.
    std::shared_ptr<AssetLoad> LoadResourceAsync(std::string_view path);

    /// The resource folder that stands for a bundle: its name without the ending. Empty if it has no ending.
    static std::string_view ResourceFolderOf(std::string_view bundleName);

    /// What a scene file's reference names, loaded before this returns. A plain one is a path for LoadResourceAsync.
    Object* LoadForScene(std::string_view reference, const ClassInfo& type);

    /// Blocks until the load is done. For tools and scene loads; the game polls.
    void Wait(const AssetLoad& load);

    /// Destroys the loaded assets that no AssetLoad is held for and no listed field leads to. Assets made in code
    /// are their makers' to destroy.
    void ReleaseUnusedAssets();

    void Update();

    /// Ends the threads and all loads under way.
    void Stop();

private:
    friend class AssetBundle;
    friend class AssetLoad;

    void Open(const std::shared_ptr<AssetBundle>& bundle, std::string path);
    std::shared_ptr<AssetBundle> GetResourceFolder(std::string_view folder);
    /// Starts loading what `reference` names, as seen from `home`; null if it names no asset of a bundle.
    std::shared_ptr<AssetLoad> Request(std::string_view reference, AssetBundle* home);

    void Begin(const std::shared_ptr<AssetLoad>& load);
    void StartDecoding(const std::shared_ptr<AssetLoad>& load);
    void Advance(double deadline);
    static void LinkIfReady(const std::shared_ptr<AssetLoad>& load);

    BackgroundWork mWork;
    NameMap<std::weak_ptr<AssetBundle>> mArchives;
    NameMap<std::shared_ptr<AssetBundle>> mResourceFolders;
    std::vector<std::shared_ptr<AssetLoad>> mUnfinished;
};

} // namespace vantor::engine
