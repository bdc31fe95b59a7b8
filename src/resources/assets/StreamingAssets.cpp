/*
 * Hands out numbered requests for packaged files, where requests on one path share one record and
 * one read. Update polls the reads, CheckStreamingRequests queues the ids of those that have
 * ended, and GetFinishStreamingRequest takes them out one by one; called in that order, they
 * report a read in the same round in which its end is noticed.
 */
#include "resources/assets/StreamingAssets.h"

namespace vantor {

int StreamingAssets::LoadStreamingAssetAsync(std::string_view assetPath) {
    const std::shared_ptr<StreamingAssetInfo> file = GetStreamingAssetInfo(assetPath);
    file->AddRef();
    file->LoadAssetAsync();
    const int id = ++mStreamingAssetReqID;
    mStreamingAssetReqDict[id] = file;
    // Entered even if the file is loaded already, so that the next CheckStreamingRequests reports
    // this request like the others.
    mLoadingStreamingReqDict[id] = file;
    return id;
}

void StreamingAssets::CheckStreamingRequests() {
    for (const auto& [id, file] : mLoadingStreamingReqDict)
        if (file->IsLoaded())
            mFinishStreamingReqQueue.push_back(id);
    std::erase_if(mLoadingStreamingReqDict, [](const auto& request) { return request.second->IsLoaded(); });
}

int StreamingAssets::GetFinishStreamingRequest(bool& success) {
    success = false;
    while (!mFinishStreamingReqQueue.empty()) {
        const int id = mFinishStreamingReqQueue.front();
        mFinishStreamingReqQueue.pop_front();
        // An id released while it stood in the queue is no longer in this map and is passed over.
        if (const auto* file = FindValue(mStreamingAssetReqDict, id)) {
            success = (*file)->IsSuccess();
            return id;
        }
    }
    return 0;
}

void StreamingAssets::UnloadStreamingAsset(int id) {
    // The extracted node still owns the record, so `file`, and the path in it that serves as the
    // key below, stay valid while the other maps drop theirs.
    const auto request = mStreamingAssetReqDict.extract(id);
    if (!request)
        return;
    mLoadingStreamingReqDict.erase(id);
    StreamingAssetInfo& file = *request.mapped();
    file.DelRef();
    file.TryUnload();
    if (file.IsUnloaded())
        mStreamingAssetInfoDict.erase(file.GetAssetPath());
}

std::shared_ptr<StreamingAssetInfo> StreamingAssets::GetStreamingAssetInfo(std::string_view assetPath) {
    std::shared_ptr<StreamingAssetInfo>& file = mStreamingAssetInfoDict[std::string(assetPath)];
    if (!file)
        file = std::make_shared<StreamingAssetInfo>(std::string(assetPath));
    return file;
}

engine::Object* StreamingAssets::GetTexture2D_StreamingAsset(std::string_view assetPath) {
    const auto* file = FindValue(mStreamingAssetInfoDict, assetPath);
    return file ? (*file)->GetTexture2D() : nullptr;
}

std::optional<std::string_view> StreamingAssets::GetText_StreamingAsset(std::string_view assetPath) {
    const auto* file = FindValue(mStreamingAssetInfoDict, assetPath);
    return file ? (*file)->GetText() : std::nullopt;
}

void StreamingAssets::Update() {
    for (const auto& [id, file] : mLoadingStreamingReqDict)
        file->Update();
}

} // namespace vantor
