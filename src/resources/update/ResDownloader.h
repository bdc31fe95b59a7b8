#pragma once

#include "base/Permanent.h"
#include "engine/world/Routine.h"
#include "resources/update/ResSaveThread.h"

#include <deque>

namespace vantor {

/// Fetches the queued files, verifies them, and has its save thread put them in the writable folder and in the resource
/// database. Its workers are routines on the host; nothing here blocks a frame.
///
/// An attempt has stalled when no byte comes for a while, or when its bytes come too slowly for too long: a server that
/// trickles must not hold the boot for good. A stalled attempt has failed like any other.
///
/// A file gets three attempts in a round. When they are used up it is reported as failed, and if it was the transfer
/// that failed rather than the checksum, it gets another round once no new file waits.
class ResDownloader : public Permanent {
public:
    using Task = std::shared_ptr<ResDownloadTask>;
    using FinishCallBack = std::function<void(const std::string& bundleName, bool success)>;

    static constexpr int MaxRetryCount = 3;
    static constexpr int MaxWorkerNum = 5;

    struct StallRule {
        double idleSeconds = 3;
        /// Low enough for a slow mobile network that three workers share, as one of 20 kbit/s would give.
        double minBytesPerSecond = 512;
        /// Measured over this long, so that a short pause or a slow start is no stall.
        double rateWindowSeconds = 30;
    };

    explicit ResDownloader(FinishCallBack callback) : mDownloadFinishCallBack(std::move(callback)) {}

    void Start();
    /// Waits for the file that is being written. Nothing is saved afterwards.
    void Stop() { mSaveThread.Stop(); }

    /// Reports at most one saved file.
    void Update() { mSaveThread.Update(); }

    /// How many workers may be busy, and how many tasks make the queue full. It starts at 0.
    void SetThreadNum(int count) { mMaxWorkerNum = count; }
    int GetTaskNum() const { return static_cast<int>(mDownloadTaskQueue.size()); }
    bool IsFullWork() const { return GetTaskNum() >= mMaxWorkerNum; }

    /// A task is never queued twice, nor while it is under way.
    void AddDownloadTask(const Task& task);
    /// False if it was not queued.
    bool RemoveDownloadTask(const Task& task);

    /// For the attempts that begin afterwards.
    void SetStallRule(const StallRule& rule) { mStallRule = rule; }

private:
    enum class Attempt { Verified, WrongChecksum, Failed };

    Task PickDownloadTask();
    engine::Routine RunWorker(int worker);
    engine::Routine RunRound(int worker, Task task);
    engine::Routine RunAttempt(int worker, Task task, Attempt& outcome);
    void OnSaved(const Task& task, ResSaveThread::Outcome outcome);

    FinishCallBack mDownloadFinishCallBack;
    std::deque<Task> mDownloadTaskQueue;
    /// Kept apart, or a few files that keep failing would fill the queue and hold up the rest of a batch for good.
    std::deque<Task> mFailedTaskQueue;
    int mCurWorkerNum = 0;
    int mMaxWorkerNum = 0;
    StallRule mStallRule;
    ResSaveThread mSaveThread{MaxWorkerNum};
};

} // namespace vantor
