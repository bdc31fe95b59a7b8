#pragma once

#include <algorithm>
#include <vector>

namespace vantor {

/// The ids that a watcher sees, in the order they were found. Refilling one reuses its memory.
class AoiView {
public:
    const std::vector<int>& GetIds() const { return mIds; }
    bool Contains(int id) const { return std::binary_search(mSorted.begin(), mSorted.end(), id); }

    /// No id may come twice.
    void Assign(const std::vector<int>& ids) {
        for (std::vector<int>* list : {&mIds, &mSorted}) {
            list->clear();
            if (list->capacity() < ids.size())
                list->reserve(2 * ids.size());
            list->assign(ids.begin(), ids.end());
        }
        std::sort(mSorted.begin(), mSorted.end());
    }

    /// Replaces `ids` with those of this view that the other lacks, in this view's order.
    void Subtract(const AoiView& other, std::vector<int>& ids) const {
        ids.clear();
        for (const int id : mIds)
            if (!other.Contains(id))
                ids.push_back(id);
    }

private:
    std::vector<int> mIds;
    std::vector<int> mSorted;
};

} // namespace vantor
