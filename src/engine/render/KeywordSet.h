/*
 * Keeps a set of keyword ids in a plain vector, in the order they were switched on, and searches
 * it from the start for each question.
 */
#pragma once

#include "engine/render/PropertyId.h"

#include <algorithm>
#include <vector>

namespace vantor::engine {

/// The shader keywords that are switched on, globally or for one material.
class KeywordSet {
public:
    void Enable(PropertyKey keyword) { Set(keyword, true); }
    void Disable(PropertyKey keyword) { Set(keyword, false); }
    // An id is stored once at most, and disabling one that is absent changes nothing.
    void Set(PropertyKey keyword, bool enabled) {
        if (!enabled)
            std::erase(mIds, keyword.id);
        else if (!IsEnabled(keyword))
            mIds.push_back(keyword.id);
    }
    bool IsEnabled(PropertyKey keyword) const { return std::find(mIds.begin(), mIds.end(), keyword.id) != mIds.end(); }

    const std::vector<int>& GetIds() const { return mIds; }

private:
    std::vector<int> mIds;
};

} // namespace vantor::engine
