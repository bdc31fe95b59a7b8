/*
 * Keeps one load per asset name and hands it to all who ask, until the bundle goes and destroys
 * the assets.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/assets/AssetLoader.h"

namespace vantor::engine {

AssetBundle::AssetBundle(AssetLoader& loader, std::string name) : mLoader(loader), mName(std::move(name)) {}

AssetBundle::~AssetBundle() {
    for (const auto& [name, load] : mLoads) {
        load->End();
        DestroyNow(load->mAsset);
    }
}

std::shared_ptr<AssetLoad> AssetBundle::LoadAsync(std::string_view assetName) {
    std::shared_ptr<AssetLoad>& load = mLoads[std::string(assetName)];
    if (load && load->mExpired)
        DestroyNow(load->mAsset);
    // A load under way is shared. One that ended without an asset, or whose asset was destroyed,
    // gives way to a new one.
    if (!load || (load->IsDone() && !load->GetAsset())) {
        load = std::make_shared<AssetLoad>(*this, std::string(assetName));
        mLoader.Begin(load);
    }
    return load;
}

} // namespace vantor::engine
