#pragma once

#include "resources/assets/AssetTask.h"

#include <memory>

namespace vantor::engine {
class AssetLoad;
}

namespace vantor {

class AssetBundleInfo;
class AssetLoadRequest;

/// Opens a bundle's file.
class LoadBundleTask final : public AssetTask {
public:
    explicit LoadBundleTask(AssetBundleInfo& bundle) : mBundleInfo(bundle) {}
    AssetTaskType GetTaskType() const override { return AssetTaskType::Load; }

private:
    bool OnStart() override;
    bool OnUpdate() override;
    void OnEnd() override;

    AssetBundleInfo& mBundleInfo;
};

/// Loads a request's asset, once its bundle and all that the bundle depends on are loaded.
class LoadAssetTask final : public AssetTask {
public:
    /// A running request is not freed, so it outlasts the task's use of it.
    explicit LoadAssetTask(AssetLoadRequest& request) : mRequest(request) {}
    AssetTaskType GetTaskType() const override { return AssetTaskType::Load; }

private:
    bool OnStart() override;
    bool OnUpdate() override;
    void OnEnd() override;

    AssetLoadRequest& mRequest;
    std::shared_ptr<engine::AssetLoad> mAsyncOperate;
};

/// Unloads a bundle, unless it has been referenced again by then.
class UnLoadBundleTask final : public AssetTask {
public:
    explicit UnLoadBundleTask(AssetBundleInfo& bundle) : mBundleInfo(bundle) {}
    AssetTaskType GetTaskType() const override { return AssetTaskType::Unload; }

private:
    bool OnUpdate() override;

    AssetBundleInfo& mBundleInfo;
};

/// Has the engine release the assets that nothing refers to any more.
class UnloadUnuseAssetTask final : public AssetTask {
public:
    AssetTaskType GetTaskType() const override { return AssetTaskType::UnloadUnused; }
    bool IsSolo() const override { return true; }

private:
    bool OnUpdate() override;
};

} // namespace vantor
