#pragma once

#include "engine/world/Time.h"
#include "resources/assets/AssetTask.h"

#include <list>
#include <memory>

namespace vantor {

/// The ordered list of asset tasks, which it owns. One pass a frame advances them, for about two milliseconds.
class AssetTaskManager {
public:
    /// Seconds, from any origin.
    using Clock = double (*)();

    explicit AssetTaskManager(Clock clock = engine::Time::GetRealTime) : mClock(clock) {}
    AssetTaskManager(const AssetTaskManager&) = delete;
    AssetTaskManager& operator=(const AssetTaskManager&) = delete;

    /// A queue-first task goes to the front. The exception: while a spare node is at hand, it goes right after the
    /// task that is being visited, or where the previous pass had to stop.
    void AddTask(std::unique_ptr<AssetTask> task, bool isQueueFirst);

    /// Visits at least one task.
    void Update();

    /// Waiting and running together.
    int GetTaskNum() const { return static_cast<int>(mTaskList.size()); }

private:
    using Tasks = std::list<std::unique_ptr<AssetTask>>;

    bool IsOverTime(double passStart) const;

    Clock mClock;
    Tasks mTaskList;
    Tasks mTaskNodeCache;
    Tasks::iterator mCurTaskNode = mTaskList.end();
};

} // namespace vantor
