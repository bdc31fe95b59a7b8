#pragma once

#include "network/aoi/AoiEntity.h"

#include <unordered_map>

namespace vantor {

/// Objects and watchers on a plane of whole numbers, sorted along both axes so that a watcher's search walks only
/// the two strips of its rectangle. Unknown keys are ignored. It calls nobody; AoiManager does the reporting.
///
/// Distance along an axis is that of the absolute values, so maps keep to coordinates of 0 and above.
class AoiZone {
public:
    /// Both return the new key, or throw Error if that is still in use. For an id that is present already,
    /// AddObject returns that object's key and changes nothing. No watcher learns of it before its next search.
    int AddObject(int x, int y, int mask, int id);
    int AddWatcher(int x, int y, int halfWidth, int halfHeight, int mask);

    /// Marks the watchers whose view disagrees with whether the object now lies inside their rectangle.
    void UpdateObject(int key, int x, int y);
    void UpdateWatcher(int key, int x, int y);

    /// An object stays in the views that hold it until their next search.
    void Remove(int key);
    void Clear();

    const AoiEntity* GetEntity(int key) const;

    /// Searches anew for each marked watcher, and replaces `keys` with theirs, in the order they were marked.
    void SearchDirty(std::vector<int>& keys);

private:
    AoiEntity& AddEntity(int x, int y, int mask);
    void MarkDirty(AoiEntity& watcher);
    void Find(AoiEntity& watcher);
    void FindAlong(const AoiEntity& watcher, AoiNode AoiEntity::*along, float reach, AoiNode AoiEntity::*across,
                   float reachAcross);

    AoiLinkedList mXLinks;
    AoiLinkedList mYLinks;
    /// By key. Its entries keep their addresses, which the lists and the other tables rely on.
    std::unordered_map<int, AoiEntity> mEntityList;
    /// Objects by id.
    std::unordered_map<int, AoiEntity*> mIdList;
    std::vector<AoiEntity*> mWatcherList;
    /// The marked watchers.
    std::vector<AoiEntity*> mUpdateList;

    std::uint64_t mSearchCount = 0;
    std::vector<int> mFound;
};

} // namespace vantor
