/*
 * Fits bundle and asset work to the steps of AssetTask. The two loading tasks start an operation
 * in OnStart, poll it in OnUpdate and pass the outcome on in OnEnd; the other two do their whole
 * work in OnUpdate.
 */
#include "resources/assets/AssetTasks.h"

#include "base/Log.h"
#include "engine/assets/AssetLoader.h"
#include "resources/assets/AssetBundleInfo.h"
#include "resources/assets/AssetLoadRequest.h"

namespace vantor {

bool LoadBundleTask::OnStart() {
    mBundleInfo.LoadAssetBundleAsync();
    return true;
}

bool LoadBundleTask::OnUpdate() {
    return !mBundleInfo.IsOpeningFile();
}

void LoadBundleTask::OnEnd() {
    mBundleInfo.OnAssetBundleLoaded();
}

bool LoadAssetTask::OnStart() {
    AssetBundleInfo& bundle = mRequest.GetBundleInfo();
    // Refusing here takes no place among the running, so the bundles waited for can still get one.
    if (!bundle.IsLoaded() || !bundle.IsDependencesLoaded())
        return false;
    mAsyncOperate = bundle.LoadAssetAsync(mRequest.GetAssetName());
    return true;
}

bool LoadAssetTask::OnUpdate() {
    // Without an operation the first poll ends the task, and OnEnd passes false to OnLoadFinish.
    return !mAsyncOperate || mAsyncOperate->IsDone();
}

void LoadAssetTask::OnEnd() {
    AssetBundleInfo& bundle = mRequest.GetBundleInfo();
    // Such a request still succeeds, so only the log tells a misspelt name; a damaged asset is told where it loads.
    if (mRequest.TellsMissing() && mAsyncOperate && mAsyncOperate->IsDone() && !mAsyncOperate->GetAsset() &&
        mAsyncOperate->GetProblem().empty())
        Log::Warning("The bundle {} holds no asset {}", bundle.GetAssetBundleName(), mRequest.GetAssetName());
    if (mAsyncOperate)
        bundle.OnAssetObjLoaded(mRequest.GetAssetName(), mAsyncOperate);
    mRequest.OnLoadFinish(mAsyncOperate != nullptr);
}

bool UnLoadBundleTask::OnUpdate() {
    // While this is false the task keeps its running place and tries again at the next visit.
    return mBundleInfo.TryUnload();
}

bool UnloadUnuseAssetTask::OnUpdate() {
    engine::AssetLoader::Get().ReleaseUnusedAssets();
    return true;
}

} // namespace vantor
