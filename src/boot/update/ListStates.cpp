/*
 * Takes the update from the file list to Loading: fetch the list, compare it, and, if a release is
 * waiting to be adopted, fetch and check the script list. The states start their work in
 * ResDownloadMgr on entry, and all but the last poll it in StateUpdate(). A failed fetch or
 * comparison leads to Loading.
 */
#include "boot/update/ListStates.h"

#include "boot/states/BootScreen.h"
#include "core/config/GameConfig.h"
#include "core/config/UserRecord.h"
#include "resources/update/ResDownloadMgr.h"
#include "resources/update/UpdateNote.h"

namespace vantor {

void GetFileListState::OnEnter() {
    BootScreen::BeginStep("5");
    ResDownloadMgr::Instance().StartGetFileList();
}

void GetFileListState::StateUpdate() {
    if (const ListFetch& fetch = ResDownloadMgr::Instance().GetFileListFetch(); fetch.IsFinish())
        GoTo(fetch.IsSuccess() ? GameStateID::CompareFileList : GameStateID::Loading);
}

void CompareFileListState::OnEnter() {
    BootScreen::BeginStep("8");
    ResDownloadMgr::Instance().StartCompareFileList();
}

void CompareFileListState::StateUpdate() {
    const ResDownloadMgr& update = ResDownloadMgr::Instance();
    if (!update.IsCompareFileListFinish())
        return;
    if (!update.IsCompareFileListSuccess())
        return GoTo(GameStateID::Loading);

    // Files are counted, not their bytes: a listed size may be wrong, and a file may be empty.
    const bool isComplete = !update.NeedDownloadAtPriority(0);
    // The mark must be stored before files change, as it makes CheckResState ask for the list
    // again even when the versions match. If it cannot be set, the update does not begin.
    if (!isComplete && !kBetweenVersions.Set())
        return GoTo(GameStateID::Loading);
    // Files needed at the configured priority are fetched now; if others alone are missing, the
    // game goes on with the mark still set.
    if (!isComplete && update.NeedDownloadAtPriority(GameConfig::GetClientConfigInt("DownloadPriority")))
        return GoTo(kAdoptionPending.Set() ? GameStateID::UpdateRes : GameStateID::Loading);
    if (kAdoptionPending.IsSet())
        return GoTo(GameStateID::GetScriptList);
    if (isComplete) {
        // The version is stored before the mark is cleared: a stop between the two costs one more
        // comparison, while the other order could leave an old version without its mark.
        UserRecord::Instance().SetInt(kResVersionKey, GameConfig::GetVersion());
        kBetweenVersions.Clear();
    }
    GoTo(GameStateID::Loading);
}

void GetScriptListState::OnEnter() {
    BootScreen::BeginStep("5");
    ResDownloadMgr::Instance().StartGetScriptList();
}

void GetScriptListState::StateUpdate() {
    if (const ListFetch& fetch = ResDownloadMgr::Instance().GetScriptListFetch(); fetch.IsFinish())
        GoTo(fetch.IsSuccess() ? GameStateID::CheckScriptList : GameStateID::Loading);
}

void CheckScriptListState::OnEnter() {
    BootScreen::BeginStep("5");
    ResDownloadMgr::Instance().StartCheckScriptList();
    GoTo(GameStateID::Loading);
}

} // namespace vantor
