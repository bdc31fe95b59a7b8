/*
 * Builds the two folders from the application's own unless a path was set.
 */
#include "resources/assets/AssetConfig.h"

#include "engine/world/Application.h"

namespace vantor {

std::string AssetConfig::GetStreamingAssetsPath() {
    // kPlatformFolder brings the closing slash: "/pkg" becomes "/pkg/android/".
    return sStreamingAssetsPath.value_or(engine::Application::GetPackagedPath() + "/" + kPlatformFolder);
}

std::string AssetConfig::GetPersistentDataPath() {
    return sPersistentDataPath.value_or(engine::Application::GetSavePath() + "/");
}

} // namespace vantor
