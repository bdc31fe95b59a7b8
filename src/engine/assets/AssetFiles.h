#pragma once

#include "base/Bytes.h"

#include <memory>
#include <optional>
#include <string>

namespace vantor::engine {

/// How a file's path names and types the asset in it: "icons/Sword.PNG" is the asset "Sword", with the ending ".png".
struct AssetFileName {
    explicit AssetFileName(std::string_view path);

    bool IsDocument() const { return ending == ".json"; }
    /// Whether the ending is that of a kind of asset.
    bool IsAsset() const;

    std::string stem;
    std::string ending;
};

/// The files of one bundle, by asset name. Files that are no assets are left out, and of two with one name the
/// first counts. Any thread may use it.
class AssetFiles {
public:
    struct File {
        AssetFileName name;
        Bytes content;
    };

    /// Throws Error if the file is missing or is no zip archive.
    static std::shared_ptr<AssetFiles> OpenArchive(const std::string& path);
    /// The files directly in the folder, those that appear later included.
    static std::shared_ptr<AssetFiles> OpenFolder(const std::string& path);

    virtual ~AssetFiles() = default;

    /// Nothing if there is no such asset. Throws Error if its file is damaged.
    virtual std::optional<File> Read(std::string_view assetName) = 0;
};

} // namespace vantor::engine
