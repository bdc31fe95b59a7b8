/*
 * Sets up the download manager against a local test server and tears both singletons down again.
 * Fetch must succeed before a comparison starts, which Compare sees to by itself.
 */
#pragma once

#include "core/AppInterface.h"
#include "core/config/GameConfig.h"
#include "engine/world/SceneObject.h"
#include "resources/assets/AssetPathCache.h"
#include "resources/update/ResDownloadMgr.h"
#include "support/TestEngine.h"
#include "support/TestServer.h"

namespace vantor::test {

/// The download manager on a bare engine, with an open database and a server of resource version 1.
class DownloadRig : public TestEngine {
public:
    explicit DownloadRig(double bytesPerSecond = 0) : Server(bytesPerSecond) {
        GameConfig::SetServerConfig("res_url", Server.GetUrl());
        GameConfig::SetServerConfig("version", "1");
        AssetPathCache::Instance().InitDB();
    }
    // The manager stops before the database closes, and both instances are destroyed so that the
    // next rig starts afresh.
    ~DownloadRig() {
        Update.Stop();
        AssetPathCache::Instance().CloseDB();
        ResDownloadMgr::DestroyInstance();
        AssetPathCache::DestroyInstance();
    }

    /// Has the server offer the file list, and the manager fetch it.
    [[nodiscard]] bool Fetch(std::string_view fileList) {
        Server.OfferList("filelistx2_1.db", fileList);
        Update.StartGetFileList();
        // The wait ends on failure as well as success, so the result is checked separately below.
        const bool ended = StepUntil([this] { return Update.GetFileListFetch().IsFinish(); });
        Server.TakeRequests();
        return ended && Update.GetFileListFetch().IsSuccess();
    }
    [[nodiscard]] bool Compare(std::string_view fileList) {
        if (!Fetch(fileList))
            return false;
        Update.StartCompareFileList();
        return StepUntil([this] { return Update.IsCompareFileListSuccess(); });
    }
    // With nothing to download, 0 >= 0 counts as done.
    bool IsBatchDone() const { return Update.GetBatchProgress().curNum >= Update.GetBatchProgress().totalNum; }

    TestServer Server;
    // Initialised before the constructor's body runs, so the host is bound before the
    // configuration is set and the database opened.
    ResDownloadMgr& Update = StartManager();

private:
    struct Host : engine::Component {};

    static ResDownloadMgr& StartManager() {
        AppInterface::BindTo(engine::SceneObject::Create("host").AddComponent<Host>());
        return ResDownloadMgr::Instance();
    }
};

} // namespace vantor::test
