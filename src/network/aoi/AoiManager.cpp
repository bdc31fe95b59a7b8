/*
 * Turns the zone's searches into enter and leave calls to the scripts. Update has the marked
 * watchers searched, then compares each one's new view with its previous one in both directions,
 * entering ids first.
 */
#include "network/aoi/AoiManager.h"

#include "base/Log.h"
#include "base/ScopeExit.h"
#include "binding/Calls.h"

namespace vantor {

void AoiManager::RegisterLuaHandler(binding::LuaFunction enter, binding::LuaFunction leave) {
    mEnter = std::move(enter);
    mLeave = std::move(leave);
}

void AoiManager::GetAoiZoneObjs(int key, const binding::LuaFunction& function) const {
    // Passes a copy: making the table can run a script's finaliser, which may delete the watcher.
    if (const AoiEntity* watcher = mZone.GetEntity(key); watcher && !watcher->ViewEntity.GetIds().empty())
        function.Call(key, std::vector(watcher->ViewEntity.GetIds()));
}

void AoiManager::Update() {
    if (mUpdating)
        return;
    mUpdating = true;
    // Resets the flag even if a handler throws.
    const ScopeExit done([this] { mUpdating = false; });

    mZone.SearchDirty(mChangedKeys);
    // The list stays put while handlers run, as only a search rewrites it and a nested Update
    // returns early.
    for (const int key : mChangedKeys) {
        Report(mEnter, key, &AoiEntity::ViewEntity, &AoiEntity::ViewEntityBak);
        Report(mLeave, key, &AoiEntity::ViewEntityBak, &AoiEntity::ViewEntity);
    }
}

void AoiManager::Report(const binding::LuaFunction& handler, int key, AoiView AoiEntity::*in,
                        AoiView AoiEntity::*notIn) {
    // Looked up afresh for each report, because an earlier handler may have deleted the watcher.
    const AoiEntity* watcher = mZone.GetEntity(key);
    if (!watcher)
        return;
    (watcher->*in).Subtract(watcher->*notIn, mReportedIds);
    if (!mReportedIds.empty())
        handler.Call(key, mReportedIds);
}

void AoiManager::Clear() {
    mZone.Clear();
    Log::Info("=============> Clear AoiZone");
}

} // namespace vantor
