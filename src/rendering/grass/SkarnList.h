#pragma once

#include "base/Error.h"

#include <span>
#include <vector>

namespace vantor::skarn_grass {

/// A list for authoring tools that hold many short ones: its storage grows five slots at a time and is kept.
template <class T>
class SkarnList {
public:
    int Count() const { return static_cast<int>(mData.size()); }
    std::span<const T> GetData() const { return mData; }

    void Add(T item) {
        if (mData.size() == mData.capacity())
            mData.reserve(mData.size() + 5);
        mData.push_back(std::move(item));
    }

    /// Keeps the order of the rest. Throws Error for an index out of range.
    void RemoveAt(int index) {
        if (index < 0 || index >= Count())
            throw Error("a list of {} has no item {}", Count(), index);
        mData.erase(mData.begin() + index);
    }

    void Clear() { mData.clear(); }

private:
    std::vector<T> mData;
};

} // namespace vantor::skarn_grass
