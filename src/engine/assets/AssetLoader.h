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
    /// These run on a loader thread, and throw Error.
    using Opener = std::function<std::shared_ptr<AssetFiles>()>;
    using FolderOpener = std::function<std::shared_ptr<AssetFiles>(const std::string& resourceFolder)>;

    /// The engine's loader, whose resource folders are below resources/ in the application data folder.
    static AssetLoader& Get();
    /// For a tool that has its files elsewhere. The loader must outlive its bundles.
    explicit AssetLoader(FolderOpener openFolder);
    ~AssetLoader();

    /// Others refer to the bundle by `name`, in any letter case, for as long as the caller holds it.
    std::shared_ptr<AssetBundle> OpenBundleAsync(std::string_view name, std::string path);
    std::shared_ptr<AssetBundle> OpenBundleAsync(std::string_view name, Opener open);

    /// Loads "folder/asset" from the built-in resources.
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

    void Open(const std::shared_ptr<AssetBundle>& bundle, Opener open);
    std::shared_ptr<AssetBundle> GetResourceFolder(std::string_view folder);
    /// Starts loading what `reference` names, as seen from `home`; null if it names no asset of a bundle.
    std::shared_ptr<AssetLoad> Request(std::string_view reference, AssetBundle* home);

    void Begin(const std::shared_ptr<AssetLoad>& load);
    void StartDecoding(const std::shared_ptr<AssetLoad>& load);
    void Advance(double deadline);
    static void LinkIfReady(const std::shared_ptr<AssetLoad>& load);

    const FolderOpener mOpenFolder;
    BackgroundWork mWork;
    NameMap<std::weak_ptr<AssetBundle>> mArchives;
    NameMap<std::shared_ptr<AssetBundle>> mResourceFolders;
    std::vector<std::shared_ptr<AssetLoad>> mUnfinished;
};

} // namespace vantor::engine
