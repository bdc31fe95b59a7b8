/*
 * Works out which object ids each watcher sees. Entities live in one map by key, and the axis
 * lists, the watcher list and the update list point into it, so an entity has to be unlinked
 * everywhere before it is erased. Moves only mark watchers as dirty; SearchDirty later refills the
 * views of those marked and hands back their keys.
 */
#include "network/aoi/AoiZone.h"

#include "base/Error.h"
#include "base/StringMap.h"

#include <utility>

namespace vantor {
namespace {

float AxisDistance(const AoiNode& a, const AoiNode& b) {
    return static_cast<float>(std::abs(std::abs(a.Value) - std::abs(b.Value)));
}

double PlaneDistance(const AoiEntity& a, const AoiEntity& b) {
    const float dx = static_cast<float>(a.X.Value) - static_cast<float>(b.X.Value);
    const float dy = static_cast<float>(a.Y.Value) - static_cast<float>(b.Y.Value);
    return std::sqrt(static_cast<double>(dx * dx + dy * dy));
}

/// Signed on purpose: masks that share bit 31 never match.
bool MasksMatch(const AoiEntity& a, const AoiEntity& b) {
    return (a.mask & b.mask) > 0;
}

/// Returns whether the position changed.
bool MoveTo(AoiEntity& entity, int x, int y) {
    // Compared first, because Move overwrites the values.
    const bool changed = entity.X.Value != x || entity.Y.Value != y;
    AoiLinkedList::Move(entity.X, x);
    AoiLinkedList::Move(entity.Y, y);
    return changed;
}

} // namespace

int AoiZone::AddObject(int x, int y, int mask, int id) {
    // An id already present keeps its old position and mask; the new ones are ignored.
    if (AoiEntity* const* present = FindValue(mIdList, id))
        return (*present)->Key;
    AoiEntity& object = AddEntity(x, y, mask);
    object.Value = id;
    mIdList[id] = &object;
    return object.Key;
}

int AoiZone::AddWatcher(int x, int y, int halfWidth, int halfHeight, int mask) {
    AoiEntity& watcher = AddEntity(x, y, mask);
    watcher.isWatch = true;
    watcher.area = Vec2(halfWidth, halfHeight);
    mWatcherList.push_back(&watcher);
    MarkDirty(watcher);
    return watcher.Key;
}

AoiEntity& AoiZone::AddEntity(int x, int y, int mask) {
    // Adds in unsigned arithmetic, so the counter wraps past the largest int instead of
    // overflowing.
    const int key = AoiEntity::AOI_KEY = static_cast<int>(AoiEntity::AOI_KEY + 1u);
    const auto [place, isNew] = mEntityList.try_emplace(key);
    // Thrown before anything is linked, for example when the counter was reset while entities
    // remained.
    if (!isNew)
        throw Error("The area-of-interest key {} is still in use", key);
    AoiEntity& entity = place->second;
    entity.Key = key;
    entity.mask = mask;
    mXLinks.Add(entity.X, x, entity);
    mYLinks.Add(entity.Y, y, entity);
    return entity;
}

void AoiZone::UpdateObject(int key, int x, int y) {
    AoiEntity* object = FindValue(mEntityList, key);
    if (!object)
        return;
    MoveTo(*object, x, y);
    for (AoiEntity* watcher : mWatcherList) {
        if (watcher->isDirty || !MasksMatch(*watcher, *object))
            continue;
        const bool inside = watcher->area.x > AxisDistance(object->X, watcher->X) &&
                            watcher->area.y > AxisDistance(object->Y, watcher->Y);
        // A search is due only when this test disagrees with the last view: an object already seen
        // that steps from 2 to 3 away within half-sizes of 10 marks nothing.
        if (inside != watcher->ViewEntity.Contains(object->Value))
            MarkDirty(*watcher);
    }
}

void AoiZone::UpdateWatcher(int key, int x, int y) {
    AoiEntity* watcher = FindValue(mEntityList, key);
    if (watcher && watcher->isWatch && MoveTo(*watcher, x, y))
        MarkDirty(*watcher);
}

void AoiZone::MarkDirty(AoiEntity& watcher) {
    // The flag keeps a watcher in the list once, however often it is marked.
    if (!std::exchange(watcher.isDirty, true))
        mUpdateList.push_back(&watcher);
}

void AoiZone::Remove(int key) {
    AoiEntity* entity = FindValue(mEntityList, key);
    if (!entity)
        return;
    AoiLinkedList::Remove(entity->X);
    AoiLinkedList::Remove(entity->Y);
    if (entity->isWatch) {
        std::erase(mWatcherList, entity);
        std::erase(mUpdateList, entity);
    } else {
        // Views store ids, not pointers, so one that lists the object can keep it until its
        // watcher's next search.
        mIdList.erase(entity->Value);
    }
    mEntityList.erase(key);
}

void AoiZone::Clear() {
    mWatcherList.clear();
    mUpdateList.clear();
    while (!mEntityList.empty())
        Remove(mEntityList.begin()->first);
}

const AoiEntity* AoiZone::GetEntity(int key) const {
    return FindValue(mEntityList, key);
}

void AoiZone::SearchDirty(std::vector<int>& keys) {
    keys.clear();
    for (AoiEntity* watcher : mUpdateList) {
        watcher->isDirty = false;
        Find(*watcher);
        keys.push_back(watcher->Key);
    }
    mUpdateList.clear();
}

void AoiZone::Find(AoiEntity& watcher) {
    ++mSearchCount;
    mFound.clear();
    FindAlong(watcher, &AoiEntity::X, watcher.area.x, &AoiEntity::Y, watcher.area.y);
    // With half-sizes 4 and 10 and the watcher at the origin, an object at (3, 8) lies about 8.5
    // away: the first pass rejects it, this one takes it.
    FindAlong(watcher, &AoiEntity::Y, watcher.area.y, &AoiEntity::X, watcher.area.x);
    // The last view becomes the one to compare with, and the memory of the one before it is
    // refilled.
    std::swap(watcher.ViewEntity, watcher.ViewEntityBak);
    watcher.ViewEntity.Assign(mFound);
}

void AoiZone::FindAlong(const AoiEntity& watcher, AoiNode AoiEntity::*along, float reach, AoiNode AoiEntity::*across,
                        float reachAcross) {
    const AoiNode& centre = watcher.*along;
    for (const auto next : {&AoiNode::Links::Right, &AoiNode::Links::Left}) {
        // The right end is null; the left end is the header, which has no entity.
        for (const AoiNode* node = centre.Level[0].*next; node && node->Entity; node = node->Level[0].*next) {
            if (AxisDistance(*node, centre) > reach)
                break;
            AoiEntity& other = *node->Entity;
            // The stamp comes last, so an object rejected here can still be found by the other
            // pass, while one already taken is not added twice.
            if (AxisDistance(other.*across, watcher.*across) <= reachAcross && !other.isWatch &&
                MasksMatch(other, watcher) && PlaneDistance(other, watcher) <= reach &&
                std::exchange(other.lastFoundBy, mSearchCount) != mSearchCount)
                mFound.push_back(other.Value);
        }
    }
}

} // namespace vantor
