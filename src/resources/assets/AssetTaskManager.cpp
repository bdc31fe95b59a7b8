/*
 * Walks the task list from its front at each Update, until its end or the time limit, and keeps
 * the nodes of finished tasks for AddTask to use again.
 */
#include "resources/assets/AssetTaskManager.h"

namespace vantor {

void AssetTaskManager::AddTask(std::unique_ptr<AssetTask> task, bool isQueueFirst) {
    Tasks::iterator place = isQueueFirst ? mTaskList.begin() : mTaskList.end();
    if (mTaskNodeCache.empty()) {
        mTaskList.insert(place, std::move(task));
        return;
    }
    if (isQueueFirst && mCurTaskNode != mTaskList.end())
        place = std::next(mCurTaskNode);
    mTaskNodeCache.front() = std::move(task);
    mTaskList.splice(place, mTaskNodeCache, mTaskNodeCache.begin());
}

void AssetTaskManager::Update() {
    if (mTaskList.empty())
        return;
    const double passStart = mClock();
    mCurTaskNode = mTaskList.begin();
    do {
        const bool finished = (*mCurTaskNode)->Update();
        // Stepping on must come before the splice: a spliced node keeps its iterator but belongs
        // to the other list, so a later step would walk the spare nodes.
        const Tasks::iterator visited = mCurTaskNode++;
        if (finished) {
            visited->reset();
            mTaskNodeCache.splice(mTaskNodeCache.begin(), mTaskList, visited);
        }
    } while (mCurTaskNode != mTaskList.end() && !IsOverTime(passStart));
}

/// More than two whole milliseconds.
bool AssetTaskManager::IsOverTime(double passStart) const {
    return mClock() - passStart >= 0.003;
}

} // namespace vantor
