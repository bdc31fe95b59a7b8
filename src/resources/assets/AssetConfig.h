#pragma once

#include <optional>
#include <string>

namespace vantor {

/// The two folders that all paths of bundles start with, each with its closing slash.
class AssetConfig {
public:
    /// The folder of this platform's bundles, both in the package and on the resource server.
    static constexpr const char* kPlatformFolder = "android/";

    /// The packaged, read-only copies.
    static std::string GetStreamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path) { sStreamingAssetsPath = std::move(path); }

    /// The downloaded copies.
    static std::string GetPersistentDataPath();
    static void SetPersistentDataPath(std::string path) { sPersistentDataPath = std::move(path); }

private:
    // Unset, they follow the application's folders.
    static inline std::optional<std::string> sStreamingAssetsPath;
    static inline std::optional<std::string> sPersistentDataPath;
};

} // namespace vantor
