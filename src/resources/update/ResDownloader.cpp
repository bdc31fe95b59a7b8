#include "resources/update/ResDownloader.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"
#include "core/AppInterface.h"
#include "engine/world/Time.h"
#include "resources/assets/AssetPathCache.h"
#include "resources/update/ResDownloadHandler.h"

#include <algorithm>
#include <filesystem>

namespace vantor {
namespace {

constexpr double kStallSeconds = 3;
constexpr float kRetryDelay = 0.5f;

/// Measures how long a request has brought nothing. Both clocks must agree: the game's stands still while the
/// application is in the background, and a stepped one runs ahead of the network.
class StallWatch {
public:
    explicit StallWatch(std::uint64_t receivedBytes = 0) : mReceivedBytes(receivedBytes) {}

    double GetSecondsWithoutProgress(std::uint64_t receivedBytes) {
        if (receivedBytes != mReceivedBytes)
            *this = StallWatch(receivedBytes);
        return std::min(engine::Time::GetUnscaledTime() - mGameTime, engine::Time::GetRealTime() - mRealTime);
    }

private:
    std::uint64_t mReceivedBytes;
    double mGameTime = engine::Time::GetUnscaledTime();
    double mRealTime = engine::Time::GetRealTime();
};

/// A file list comes from outside. It must reach neither beyond the writable folder, nor the player's record and the
/// update's own bookkeeping at its top: even a folder under the name of a database's journal would stop every write.
bool IsDownloadPath(std::string_view filePath) {
    const std::string path = std::filesystem::path(filePath).lexically_normal();
    const auto isOwnFile = [&](std::string_view own) { return EqualsIgnoreCase(path.substr(0, own.size()), own); };
    return IsContainedPath(filePath) && !path.ends_with('/') && !isOwnFile("user2.qdb") &&
           !isOwnFile(AssetPathCache::kDbName) && !isOwnFile("_list.db") && !isOwnFile(ResSaveThread::kSpoolPrefix);
}

} // namespace

void ResDownloader::Start() {
    for (int i = 0; i < MaxWorkerNum; ++i)
        AppInterface::StartCoroutine(RunWorker(i));
}

void ResDownloader::AddDownloadTask(const Task& task) {
    std::erase(mFailedTaskQueue, task);
    const bool isQueued = std::count(mDownloadTaskQueue.begin(), mDownloadTaskQueue.end(), task) > 0;
    if (!isQueued && !task->isUsing && !task->isSaving)
        mDownloadTaskQueue.push_back(task);
}

bool ResDownloader::RemoveDownloadTask(const Task& task) {
    return std::erase(mDownloadTaskQueue, task) + std::erase(mFailedTaskQueue, task) > 0;
}

ResDownloader::Task ResDownloader::PickDownloadTask() {
    std::deque<Task>& queue = mDownloadTaskQueue.empty() ? mFailedTaskQueue : mDownloadTaskQueue;
    if (queue.empty())
        return nullptr;
    Task task = std::move(queue.front());
    queue.pop_front();
    return task;
}

engine::Routine ResDownloader::RunWorker(int worker) {
    while (true) {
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
        mSaveThread.Discard(worker);
        if (task->retryCount >= MaxRetryCount)
            break;
        const engine::Seconds pause(kRetryDelay);
        co_yield pause;
    }
    task->isUsing = false;
    task->retryCount = 0;
    if (outcome == Attempt::Failed)
        mFailedTaskQueue.push_back(task);
    if (outcome != Attempt::Verified)
        mDownloadFinishCallBack(task->bundleName, false);
}

engine::Routine ResDownloader::RunAttempt(int worker, Task task, Attempt& outcome) {
    const auto handler = std::make_shared<ResDownloadHandler>();
    const engine::WebRequest request(task->url, {.handler = handler});
    StallWatch watch;
    double idleSeconds = 0;
    do {
        co_yield engine::NextFrame;
        if (Bytes piece = handler->TakePiece(); !piece.empty())
            mSaveThread.Append(worker, std::move(piece));
        idleSeconds = watch.GetSecondsWithoutProgress(request.GetDownloadedBytes());
    } while (!request.IsDone() && idleSeconds < kStallSeconds);

    // The handler has no error of its own, so its places in these lines stay empty.
    const engine::WebResult result = request.GetResult();
    const std::string_view error = request.GetError();
    const int code = static_cast<int>(result);
    if (result != engine::WebResult::Success) {
        if (result == engine::WebResult::InProgress)
            Log::Error("==============> !!! 超过3秒内无下载 :  | {} | {:.1f} , {} / {} , {} , {}", task->bundleName,
                       idleSeconds, request.GetDownloadedBytes(), task->fileSize, error, code);
        else
            Log::Error("==============> !!! 请求有问题: {} , {} ,  , {}", task->bundleName, error, code);
        Log::Warning("下载出错，重新下载:{} , {} , {} , ", task->bundleName, error, code);
        outcome = Attempt::Failed;
    } else if (handler->GetCrc() != task->crc32) {
        Log::Error("下载文件的crc与资源列表的crc不一致！{}    handler.GetCrc: {}   task.crc32:{}", task->bundleName,
                   handler->GetCrc(), task->crc32);
        outcome = Attempt::WrongChecksum;
    } else {
        task->isSaving = true;
        mSaveThread.Append(worker, handler->TakeRest());
        mSaveThread.Save(worker, *task, std::bind_front(&ResDownloader::OnSaved, this, task));
        outcome = Attempt::Verified;
    }
}

void ResDownloader::OnSaved(const Task& task, ResSaveThread::Outcome outcome) {
    task->isSaving = false;
    task->result = outcome != ResSaveThread::Outcome::NotWritten;
    if (task->result)
        AssetPathCache::Instance().SetBundlePath(task->bundleName, task->filePath, AssetPathCache::kDownloaded);
    mDownloadFinishCallBack(task->bundleName, outcome == ResSaveThread::Outcome::Saved);
}

} // namespace vantor
