#pragma once

#include "base/StringMap.h"

#include <unordered_set>

namespace vantor {

/// For developers: the names of the bundles asked for so far, in order, with marks of the character's level between
/// them. It shows which bundles a new player needs first.
class BundleDump {
public:
    /// Each entry is kept once.
    void Add(std::string_view entry);

    /// Writes bundles.txt to the writable folder, at most once in two seconds.
    void SaveDependentBundles();

private:
    std::unordered_set<std::string, StringHash, std::equal_to<>> mLoadDic;
    std::string mText;
    double mLastF6Time = 0;
};

} // namespace vantor
