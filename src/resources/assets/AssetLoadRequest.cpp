/*
 * Carries one request from Init to Reset, pairing the bundle's AddRef with its DelRef.
 */
#include "resources/assets/AssetLoadRequest.h"

#include "resources/assets/AssetBundleInfo.h"

#include <utility>

namespace vantor {

void AssetLoadRequest::Init(int id, AssetBundleInfo& bundle, std::string_view assetName, Callback callback) {
    mRequestID = id;
    mAssetName = assetName;
    mBundleInfo = &bundle;
    mIsRunning = true;
    mIsSuccess = false;
    mIsCancel = false;
    mTellsMissing = false;
    mCallback = std::move(callback);
    bundle.AddRef();
}

void AssetLoadRequest::Reset() {
    std::exchange(mBundleInfo, nullptr)->DelRef();
    mCallback = nullptr;
}

void AssetLoadRequest::OnLoadFinish(bool success) {
    mIsRunning = false;
    mIsSuccess = success;
    // The callback is moved out before the call, because it may lead to Reset, which would
    // otherwise destroy the function while it runs.
    std::exchange(mCallback, nullptr)(*this);
}

} // namespace vantor
