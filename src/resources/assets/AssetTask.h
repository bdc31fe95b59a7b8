#pragma once

namespace vantor {

enum class AssetTaskType { None, Load, Unload, UnloadUnused };

/// One step of the asset manager's work. It waits in the task list until it can start, runs until it reports its end,
/// and is used once. At most MaxTaskNum tasks run at a time.
class AssetTask {
public:
    virtual ~AssetTask() = default;

    /// One visit of the list; true once the task has finished. A task never finishes in the visit that starts it.
    bool Update();

    /// These describe the task; every kind is scheduled alike.
    virtual AssetTaskType GetTaskType() const { return AssetTaskType::None; }
    virtual bool IsSolo() const { return false; }

    static void SetMaxTaskNum(int count) { sMaxTaskNum = count; }

private:
    /// False to go on waiting, without taking a place among the running.
    virtual bool OnStart() { return true; }
    /// True when it has finished.
    virtual bool OnUpdate() = 0;
    virtual void OnEnd() {}

    static inline int sCurTaskNum = 0;
    static inline int sMaxTaskNum = 5;

    bool mRunning = false;
};

} // namespace vantor
