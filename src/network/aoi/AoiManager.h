#pragma once

#include "binding/LuaRef.h"
#include "core/Singleton.h"
#include "network/aoi/AoiZone.h"

namespace vantor {

/// Tells the scripts which objects come into and go out of each watcher's view. It owns the one zone; see AoiZone for
/// the rules. A handler may add, move, delete and clear as it likes.
class AoiManager : public Singleton<AoiManager> {
public:
    /// Both are called as handler(watcherKey, ids).
    void RegisterLuaHandler(binding::LuaFunction enter, binding::LuaFunction leave);

    int AddObj(int x, int y, int type, int userData) { return mZone.AddObject(x, y, type, userData); }
    void UpdateObj(int key, int x, int y) { mZone.UpdateObject(key, x, y); }
    int AddWatcher(int x, int y, int w, int h, int mask) { return mZone.AddWatcher(x, y, w, h, mask); }
    void UpdateWatcher(int key, int x, int y) { mZone.UpdateWatcher(key, x, y); }
    /// Either deletes whatever is under the key.
    void DelObj(int key) { mZone.Remove(key); }
    void DelWatcher(int key) { mZone.Remove(key); }

    /// Calls function(key, ids) with the watcher's whole view, unless that is empty.
    void GetAoiZoneObjs(int key, const binding::LuaFunction& function) const;

    /// Searches for the marked watchers and reports the differences. What handlers change waits for the next one,
    /// and a call from inside a handler does nothing.
    void Update();

    void Clear();
    /// The next key is 1 again. For use after Clear.
    void ResetAOIKey() { AoiEntity::AOI_KEY = 0; }
    /// The zone needs no sizes.
    void InitAoiInfo(int /*mapW*/, int /*mapH*/, int /*zoneW*/, int /*zoneH*/) {}

private:
    void Report(const binding::LuaFunction& handler, int key, AoiView AoiEntity::*in, AoiView AoiEntity::*notIn);

    AoiZone mZone;
    binding::LuaFunction mEnter;
    binding::LuaFunction mLeave;

    bool mUpdating = false;
    std::vector<int> mChangedKeys;
    std::vector<int> mReportedIds;
};

} // namespace vantor
