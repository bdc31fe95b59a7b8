#pragma once

#include "base/Assert.h"
#include "base/ScopeExit.h"

#include <cstddef>
#include <limits>
#include <vector>

namespace vantor {

/// Where a member stands in one LiveList. The member holds it, and must leave the list before it is deleted.
class LiveListEntry {
public:
    LiveListEntry() = default;
    ~LiveListEntry() { VANTOR_ASSERT(!IsListed()); }
    LiveListEntry(const LiveListEntry&) = delete;
    LiveListEntry& operator=(const LiveListEntry&) = delete;

    bool IsListed() const { return mIndex != kUnlisted; }

private:
    template <class>
    friend class LiveList;
    static constexpr unsigned kUnlisted = std::numeric_limits<unsigned>::max();
    unsigned mIndex = kUnlisted;
};

/// Members in the order they joined, with constant-time removal, for loops that call out: any member may join or
/// leave while the list is walked. One that leaves is not visited; one that joins waits for the next walk.
template <class T>
class LiveList {
public:
    /// Does nothing if the member is listed already.
    void Add(T& member, LiveListEntry& entry) {
        if (entry.IsListed())
            return;
        if (mHoles > mPlaces.size() / 2)
            CloseHoles();
        entry.mIndex = static_cast<unsigned>(mPlaces.size());
        mPlaces.push_back({&member, &entry});
    }

    /// Does nothing if the member is not listed. A listed one must be listed here.
    void Remove(LiveListEntry& entry) {
        if (!entry.IsListed())
            return;
        VANTOR_ASSERT(entry.mIndex < mPlaces.size() && mPlaces[entry.mIndex].entry == &entry);
        mPlaces[entry.mIndex] = {};
        entry.mIndex = LiveListEntry::kUnlisted;
        ++mHoles;
    }

    std::size_t GetCount() const { return mPlaces.size() - mHoles; }

    template <class Function>
    void ForEach(Function&& function) {
        CloseHoles();
        ++mWalks;
        const ScopeExit done([this] { --mWalks; });
        for (std::size_t i = 0, end = mPlaces.size(); i < end; ++i)
            if (T* member = mPlaces[i].member)
                function(*member);
    }

private:
    struct Place {
        T* member = nullptr;
        LiveListEntry* entry = nullptr;
    };

    void CloseHoles() {
        if (mHoles == 0 || mWalks > 0)
            return;
        std::erase_if(mPlaces, [](const Place& place) { return !place.member; });
        for (unsigned i = 0; i < mPlaces.size(); ++i)
            mPlaces[i].entry->mIndex = i;
        mHoles = 0;
    }

    std::vector<Place> mPlaces;
    std::size_t mHoles = 0;
    int mWalks = 0;
};

} // namespace vantor
