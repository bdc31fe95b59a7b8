#pragma once

#include <functional>
#include <string>

namespace vantor {

class AssetBundleInfo;

/// One call of AssetManager::LoadAssetAsync. From Init until Reset it holds a reference on its bundle; afterwards
/// the manager keeps it for reuse.
class AssetLoadRequest {
public:
    using Callback = std::function<void(AssetLoadRequest&)>;

    void Init(int id, AssetBundleInfo& bundle, std::string_view assetName, Callback callback);
    void Reset();

    /// The callback may reset the request.
    void OnLoadFinish(bool success);
    void Cancel() { mIsCancel = true; }
    /// Has the request log its asset's name if the bundle does not hold it.
    void TellIfMissing() { mTellsMissing = true; }

    int GetRequestID() const { return mRequestID; }
    const std::string& GetAssetName() const { return mAssetName; }
    AssetBundleInfo& GetBundleInfo() const { return *mBundleInfo; }
    bool IsRunning() const { return mIsRunning; }
    bool IsSuccess() const { return mIsSuccess; }
    bool IsCancel() const { return mIsCancel; }
    bool TellsMissing() const { return mTellsMissing; }

private:
    int mRequestID = 0;
    std::string mAssetName;
    AssetBundleInfo* mBundleInfo = nullptr;
    bool mIsRunning = false;
    bool mIsSuccess = false;
    bool mIsCancel = false;
    bool mTellsMissing = false;
    Callback mCallback;
};

} // namespace vantor
