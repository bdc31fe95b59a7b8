/*
 * Reads one packaged file through a web request and gives out its body as text or as a texture.
 * The state becomes Loaded only in Update, so the file must be polled before its content can be
 * seen. The text is a view into the request's body and must not be used after TryUnload has
 * dropped the request.
 */
#include "resources/assets/StreamingAssetInfo.h"

#include "base/Error.h"
#include "base/Log.h"
#include "core/io/FileUtils.h"
#include "engine/render/RenderDecoders.h"
#include "engine/web/WebRequest.h"
#include "engine/world/Application.h"

namespace vantor {

StreamingAssetInfo::StreamingAssetInfo(std::string assetPath) : mAssetPath(std::move(assetPath)) {}

// Defined here because the header only declares WebRequest, and unique_ptr needs the complete type
// to delete it.
StreamingAssetInfo::~StreamingAssetInfo() = default;

bool StreamingAssetInfo::IsSuccess() const {
    return IsLoaded() && mRequest->HasSucceeded();
}

void StreamingAssetInfo::TryUnload() {
    if (mRefCount > 0)
        return;
    mState = AssetState::Unload;
    mRequest.reset();
    engine::DestroyNow(mTexture);
}

void StreamingAssetInfo::LoadAssetAsync() {
    if (!IsUnloaded())
        return;
    mRequest =
        std::make_unique<engine::WebRequest>(FileUtils::CombinePath(engine::Application::GetPackagedPath(), mAssetPath),
                                             engine::WebOptions{.readsFiles = true});
    mState = AssetState::Loading;
}

void StreamingAssetInfo::Update() {
    if (mState == AssetState::Loading && mRequest->IsDone())
        mState = AssetState::Loaded;
}

std::optional<std::string_view> StreamingAssetInfo::GetText() const {
    return IsSuccess() ? std::optional(AsText(mRequest->GetBody())) : std::nullopt;
}

engine::Object* StreamingAssetInfo::GetTexture2D() {
    // A texture once made is handed out again. After a failed decoding the reference stays empty,
    // so the next call decodes and logs anew.
    if (mTexture || !IsSuccess())
        return mTexture.Get();
    const ByteView content = mRequest->GetBody();
    try {
        mTexture = engine::DecodeTextureAsset({content.begin(), content.end()})();
        mTexture->SetName(mAssetPath);
    } catch (const Error& failure) {
        Log::Error("{}: {}", mAssetPath, failure.what());
    }
    return mTexture.Get();
}

} // namespace vantor
