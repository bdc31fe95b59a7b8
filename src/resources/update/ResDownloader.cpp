/*
 * Downloads files with a fixed set of coroutines that share two queues, one for new tasks and one
 * for those that failed. A worker takes a task through a round of several attempts, and each
 * attempt streams its pieces to the save thread while the data arrives. When the checksum matches,
 * the save thread completes the file and OnSaved reports it; a round that fails is reported by
 * RunRound itself. The task's flags tell the other methods who holds it at the moment.
 */
#include "resources/update/ResDownloader.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/OwnFiles.h"
#include "base/Text.h"
#include "core/AppInterface.h"
#include "engine/world/Time.h"
#include "resources/assets/AssetConfig.h"
#include "resources/assets/AssetPathCache.h"
#include "resources/update/ResDownloadHandler.h"

#include <algorithm>
#include <filesystem>

namespace vantor {
namespace {

constexpr float kRetryDelay = 0.5f;

/// Measures a request's progress. Both clocks must agree on the time that has passed: the game's stands still while
/// the application is in the background, and a stepped one runs ahead of the network.
class StallWatch {
public:
    explicit StallWatch(const ResDownloader::StallRule& rule) : mRule(rule) {}

    /// Whether the request has stalled by the rule, after a log line that tells how.
    bool HasStalled(std::uint64_t receivedBytes, const ResDownloadTask& task) {
        // Any new byte restarts the idle time, so a slow trickle passes this test and is left to
        // the rate test below.
        if (receivedBytes != mLastBytes) {
            mLastBytes = receivedBytes;
            mLastProgress = Moment();
        }
        if (const double idle = mLastProgress.Elapsed(); idle >= mRule.idleSeconds) {
            Log::Error("==============> !!! 超过3秒内无下载 :  | {} | {:.1f} , {} / {}", task.bundleName, idle,
                       receivedBytes, task.fileSize);
            return true;
        }
        const double window = mWindowStart.Elapsed();
        // The rate is judged only over a full window, which lets a short lull pass.
        if (window < mRule.rateWindowSeconds)
            return false;
        // An average over this window alone: 60,000 bytes in 10 s make 6,000 a second.
        const double rate = static_cast<double>(receivedBytes - mWindowBytes) / window;
        if (rate < mRule.minBytesPerSecond) {
            Log::Error("{} came at {:.0f} bytes a second for {:.1f} s, {} / {}: the transfer has stalled",
                       task.bundleName, rate, window, receivedBytes, task.fileSize);
            return true;
        }
        // A fresh window begins, so that a fast start cannot hide a later slowdown.
        mWindowStart = Moment();
        mWindowBytes = receivedBytes;
        return false;
    }

private:
    struct Moment {
        double Elapsed() const {
            // If the game's clock has moved 0.1 s and the real one 60 s after a stay in the
            // background, only 0.1 s counts.
            return std::min(engine::Time::GetUnscaledTime() - gameTime, engine::Time::GetRealTime() - realTime);
        }
        double gameTime = engine::Time::GetUnscaledTime();
        double realTime = engine::Time::GetRealTime();
    };

    const ResDownloader::StallRule mRule;
    std::uint64_t mLastBytes = 0;
    Moment mLastProgress;
    std::uint64_t mWindowBytes = 0;
    Moment mWindowStart;
};

/// A file list comes from outside. It must reach neither beyond the writable folder, nor the player's record and the
/// update's own bookkeeping at its top, nor any other of the client's own files, such as the logs: even a folder under
/// the name of a database's journal would stop every write.
bool IsDownloadPath(std::string_view filePath) {
    // Normalised before the comparisons, so that "a/../user2.qdb" is recognised as "user2.qdb".
    const std::string path = std::filesystem::path(filePath).lexically_normal();
    // Compares only the beginning and ignores case, so "USER2.QDB-journal" is refused along with
    // "user2.qdb".
    const auto isOwnFile = [&](std::string_view own) { return EqualsIgnoreCase(path.substr(0, own.size()), own); };
    return IsContainedPath(filePath) && !path.ends_with('/') && !isOwnFile("user2.qdb") &&
           !isOwnFile(AssetPathCache::kDbName) && !isOwnFile("_list.db") && !isOwnFile(ResSaveThread::kSpoolPrefix) &&
           !OwnFiles::IsOwn(AssetConfig::GetPersistentDataPath() + path);
}

} // namespace

void ResDownloader::Start() {
    // All the workers start now and idle; the limit checked in RunWorker decides how many of them
    // may fetch at a time.
    for (int i = 0; i < MaxWorkerNum; ++i)
        AppInterface::StartCoroutine(RunWorker(i));
}

void ResDownloader::AddDownloadTask(const Task& task) {
    // Leaves the failed queue first, so that a task never waits in both queues. One that is being
    // fetched or saved is not queued again, as its current round will still report.
    std::erase(mFailedTaskQueue, task);
    const bool isQueued = std::count(mDownloadTaskQueue.begin(), mDownloadTaskQueue.end(), task) > 0;
    if (!isQueued && !task->isUsing && !task->isSaving)
        mDownloadTaskQueue.push_back(task);
}

bool ResDownloader::RemoveDownloadTask(const Task& task) {
    // The sum makes both queues get searched, whichever of them holds the task.
    return std::erase(mDownloadTaskQueue, task) + std::erase(mFailedTaskQueue, task) > 0;
}

ResDownloader::Task ResDownloader::PickDownloadTask() {
    // Failed tasks get another round only when no new one is waiting.
    std::deque<Task>& queue = mDownloadTaskQueue.empty() ? mFailedTaskQueue : mDownloadTaskQueue;
    if (queue.empty())
        return nullptr;
    Task task = std::move(queue.front());
    queue.pop_front();
    return task;
}

engine::Routine ResDownloader::RunWorker(int worker) {
    while (true) {
        // Nothing yields between this check and the increment, so two workers cannot take the same
        // last slot. Once the save thread has stopped, no further round begins.
        const Task task = mCurWorkerNum < mMaxWorkerNum && !mSaveThread.IsStopped() ? PickDownloadTask() : nullptr;
        if (task) {
            ++mCurWorkerNum;
            engine::Routine round = RunRound(worker, task);
            co_yield std::move(round);
            --mCurWorkerNum;
        }
        co_yield engine::NextFrame;
    }
}

engine::Routine ResDownloader::RunRound(int worker, Task task) {
    if (!IsDownloadPath(task->filePath)) {
        Log::Error("The file list puts {} at a forbidden path: {}", task->bundleName, task->filePath);
        // Reported as failed but not put in the failed queue, since another round would meet the
        // same path.
        mDownloadFinishCallBack(task->bundleName, false);
        co_return;
    }
    task->isUsing = true;
    Attempt outcome = Attempt::Failed;
    while (true) {
        ++task->retryCount;
        engine::Routine attempt = RunAttempt(worker, task, outcome);
        co_yield std::move(attempt);
        if (outcome == Attempt::Verified)
            break;
        // The next attempt starts again from the first byte, so the pieces already passed on under
        // this worker must not remain.
        mSaveThread.Discard(worker);
        if (task->retryCount >= MaxRetryCount)
            break;
        const engine::Seconds pause(kRetryDelay);
        co_yield pause;
    }
    task->isUsing = false;
    task->retryCount = 0;
    // Only a failed transfer earns a later round. After a wrong checksum the file is left until it
    // is handed over again.
    if (outcome == Attempt::Failed)
        mFailedTaskQueue.push_back(task);
    // A verified file is not reported here, because it has yet to be written; OnSaved does that.
    if (outcome != Attempt::Verified)
        mDownloadFinishCallBack(task->bundleName, false);
}

engine::Routine ResDownloader::RunAttempt(int worker, Task task, Attempt& outcome) {
    const auto handler = std::make_shared<ResDownloadHandler>();
    const engine::WebRequest request(task->url, {.handler = handler});
    StallWatch watch(mStallRule);
    bool stalled = false;
    do {
        co_yield engine::NextFrame;
        // Passing pieces on while the transfer runs keeps a large file from piling up in memory.
        if (Bytes piece = handler->TakePiece(); !piece.empty())
            mSaveThread.Append(worker, std::move(piece));
    } while (!request.IsDone() && !(stalled = watch.HasStalled(request.GetDownloadedBytes(), *task)));

    // The handler has no error of its own, so its places in these lines stay empty.
    const engine::WebResult result = stalled ? engine::WebResult::InProgress : request.GetResult();
    const std::string_view error = request.GetError();
    const int code = static_cast<int>(result);
    if (result != engine::WebResult::Success) {
        if (!stalled)
            Log::Error("==============> !!! 请求有问题: {} , {} ,  , {}", task->bundleName, error, code);
        Log::Warning("下载出错，重新下载:{} , {} , {} , ", task->bundleName, error, code);
        outcome = Attempt::Failed;
    } else if (handler->GetCrc() != task->crc32) {
        Log::Error("下载文件的crc与资源列表的crc不一致！{}    handler.GetCrc: {}   task.crc32:{}", task->bundleName,
                   handler->GetCrc(), task->crc32);
        outcome = Attempt::WrongChecksum;
    } else {
        // Set before RunRound clears isUsing, so that AddDownloadTask does not see the task as
        // free in between and queue it again.
        task->isSaving = true;
        // The remainder, even if smaller than TakePiece would give, has to follow the earlier
        // pieces before Save closes the sequence.
        mSaveThread.Append(worker, handler->TakeRest());
        mSaveThread.Save(worker, *task, std::bind_front(&ResDownloader::OnSaved, this, task));
        outcome = Attempt::Verified;
    }
}

void ResDownloader::OnSaved(const Task& task, ResSaveThread::Outcome outcome) {
    task->isSaving = false;
    // Anything but NotWritten means that the file is there, yet only Saved is reported as success.
    // With another outcome the file stays among the needed ones although result is true.
    task->result = outcome != ResSaveThread::Outcome::NotWritten;
    if (task->result)
        AssetPathCache::Instance().SetBundlePath(task->bundleName, task->filePath, AssetPathCache::kDownloaded);
    mDownloadFinishCallBack(task->bundleName, outcome == ResSaveThread::Outcome::Saved);
}

} // namespace vantor
