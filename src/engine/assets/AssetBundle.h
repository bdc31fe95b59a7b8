#pragma once

#include "engine/assets/AssetLoad.h"

namespace vantor::engine {

class AssetLoader;

/// An archive or a built-in resource folder, and the assets loaded from it. It owns them: they are destroyed with it.
/// Made by AssetLoader.
class AssetBundle {
public:
    AssetBundle(AssetLoader& loader, std::string name);
    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    const std::string& GetName() const { return mName; }
    bool IsOpening() const { return mOpening; }
    /// False while it is opening, and for good if its file was missing or damaged.
    bool IsOpen() const { return mFiles != nullptr; }

    /// Loads the asset and all that it refers to. An asset that is alive or under way is not loaded again.
    std::shared_ptr<AssetLoad> LoadAsync(std::string_view assetName);

private:
    friend class AssetLoad;
    friend class AssetLoader;

    AssetLoader& mLoader;
    std::string mName;
    bool mOpening = true;
    std::shared_ptr<AssetFiles> mFiles;
    NameMap<std::shared_ptr<AssetLoad>> mLoads;
};

} // namespace vantor::engine
