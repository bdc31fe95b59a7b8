#pragma once

#include "base/StringMap.h"
#include "resources/assets/StreamingAssetInfo.h"

#include <deque>

namespace vantor {

/// The asset manager's service for plain files below the packaged data folder: texts and pictures, read without
/// blocking. Its request ids are counted apart from those of assets.
class StreamingAssets {
public:
    int LoadStreamingAssetAsync(std::string_view assetPath);

    /// Moves the requests whose read has ended to the finished queue. Nothing else does.
    void CheckStreamingRequests();

    /// The next finished request that has not been released; 0 if there is none.
    int GetFinishStreamingRequest(bool& success);

    void UnloadStreamingAsset(int id);

    /// Makes the record if there is none. It is forgotten when its last request is released.
    std::shared_ptr<StreamingAssetInfo> GetStreamingAssetInfo(std::string_view assetPath);

    engine::Object* GetTexture2D_StreamingAsset(std::string_view assetPath);
    std::optional<std::string_view> GetText_StreamingAsset(std::string_view assetPath);

    void Update();

private:
    NameMap<std::shared_ptr<StreamingAssetInfo>> mStreamingAssetInfoDict;
    int mStreamingAssetReqID = 0;
    std::map<int, std::shared_ptr<StreamingAssetInfo>> mStreamingAssetReqDict;
    std::map<int, std::shared_ptr<StreamingAssetInfo>> mLoadingStreamingReqDict;
    std::deque<int> mFinishStreamingReqQueue;
};

} // namespace vantor
