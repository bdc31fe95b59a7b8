/*
 * Decides between fetching the file list and going straight to Loading. A development build starts
 * a version fetch on entry and polls it; other builds read the version that GetServerInfoState has
 * put into the server configuration. Both ways end in Compare().
 */
#include "boot/update/CheckResState.h"

#include "base/Log.h"
#include "base/Text.h"
#include "boot/states/BootScreen.h"
#include "core/config/GameConfig.h"
#include "core/config/UserRecord.h"
#include "resources/update/ResDownloadMgr.h"
#include "resources/update/UpdateNote.h"

namespace vantor {

void CheckResState::OnEnter() {
    mIsDevMode = GameConfig::IsDevMode();
    if (!GameConfig::GetClientConfigBool("UpdateResEnable"))
        return GoTo(GameStateID::Loading);
    BootScreen::BeginStep("4");
    if (mIsDevMode)
        ResDownloadMgr::Instance().StartGetVersion();
}

void CheckResState::StateUpdate() {
    if (!mIsDevMode)
        return Compare(ParseNumber<int>(GameConfig::GetServerConfig("version").value_or("")));
    const ResDownloadMgr& update = ResDownloadMgr::Instance();
    if (update.GetVersionFetch().IsSuccess()) {
        GameConfig::SetServerConfig("version", std::to_string(update.GetNewVersion()));
        Compare(update.GetNewVersion());
    } else if (update.GetVersionFetch().IsFinish()) {
        // Finished without success: the empty value makes Compare() go on with the stored content.
        Compare(std::nullopt);
    }
}

void CheckResState::Compare(std::optional<int> serverVersion) {
    if (!serverVersion) {
        Log::Warning("The server has named no resource version; going on with the stored content");
        return GoTo(GameStateID::Loading);
    }
    const int stored = UserRecord::Instance().GetInt(kResVersionKey);
    Log::Info("CheckVersion : {} {}", stored, *serverVersion);
    // Its content would be the same, and fail the same way: only a newer release can mend it.
    if (stored != *serverVersion && UserRecord::Instance().GetInt(kFailedVersionRecord, -1) == *serverVersion) {
        Log::Warning("Release {} has failed to start on this device, so release {} serves until another is offered",
                     *serverVersion, UserRecord::Instance().GetInt(kStartedVersionRecord, stored));
        return GoTo(GameStateID::Loading);
    }
    // Equal numbers are not enough: with 8 stored and 8 offered, a set kBetweenVersions still
    // leads to the file list. A lower number from the server counts as a difference too.
    GoTo(stored == *serverVersion && !kBetweenVersions.IsSet() ? GameStateID::Loading : GameStateID::GetFileList);
}

} // namespace vantor
