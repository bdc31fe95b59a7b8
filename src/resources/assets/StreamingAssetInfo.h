#pragma once

#include "engine/world/Object.h"

#include <memory>
#include <optional>
#include <string_view>

namespace vantor::engine {
class WebRequest;
}

namespace vantor {

/// One plain packaged file, read once for all the requests on its path. Its content, and the texture made from it,
/// last until the last of them is released.
class StreamingAssetInfo {
public:
    /// A file that could not be read is Loaded too.
    enum class AssetState { Unload, Loading, Loaded };

    /// The path is relative to the packaged data folder.
    explicit StreamingAssetInfo(std::string assetPath);
    ~StreamingAssetInfo();

    const std::string& GetAssetPath() const { return mAssetPath; }
    bool IsUnloaded() const { return mState == AssetState::Unload; }
    bool IsLoaded() const { return mState == AssetState::Loaded; }
    /// Loaded, and with the file's content.
    bool IsSuccess() const;

    void AddRef() { ++mRefCount; }
    void DelRef() { --mRefCount; }
    /// Drops the content unless the file is still referenced.
    void TryUnload();

    /// Starts the read unless that has been done.
    void LoadAssetAsync();
    /// Notices the end of the read.
    void Update();

    /// Nothing until the file has been read.
    std::optional<std::string_view> GetText() const;
    /// The same; nothing either if it is no PNG or JPEG picture.
    engine::Object* GetTexture2D();

private:
    std::string mAssetPath;
    AssetState mState = AssetState::Unload;
    int mRefCount = 0;
    std::unique_ptr<engine::WebRequest> mRequest;
    engine::Ref<engine::Object> mTexture;
};

} // namespace vantor
