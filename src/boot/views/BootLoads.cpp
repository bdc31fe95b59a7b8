#include "boot/views/BootLoads.h"

#include "resources/assets/AssetManager.h"

namespace vantor {

void BootLoads::Load(std::string_view bundleName, std::string_view assetName) {
    mLoadReqList.push_back(AssetManager::Instance().LoadAssetAsync(bundleName, assetName, /*isQueueFirst=*/false));
}

void BootLoads::Release() {
    for (const int request : std::exchange(mLoadReqList, {}))
        AssetManager::Instance().UnLoad(request);
}

engine::Routine BootLoads::WaitForLoadFinish() {
    AssetManager& assets = AssetManager::Instance();
    for (bool isIdle = false; !isIdle;) {
        isIdle = assets.GetTaskNum() == 0;
        co_yield engine::NextFrame;
    }
    bool success = false;
    while (assets.GetFinishRequest(success) != 0) {
    }
}

} // namespace vantor
