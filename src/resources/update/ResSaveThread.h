#pragma once

#include "base/BackgroundWork.h"
#include "base/Bytes.h"
#include "resources/update/ResDownloadTask.h"

#include <vector>

namespace vantor {

/// Does all of the downloader's waiting for the disk, on a thread of its own. Its operations are for the main thread,
/// and only queue the work.
///
/// Each worker's download is spooled to a temporary file as it arrives, so a large one needs little memory and is
/// nearly on the disk when it ends. Only a verified file gets its real name, and only then its row in the resource
/// database. No link below the writable folder takes a file elsewhere.
class ResSaveThread {
public:
    enum class Outcome { NotWritten, NotRecorded, Saved };

    /// The temporary files' names start with this.
    static constexpr std::string_view kSpoolPrefix = "_download";

    /// Removes the temporary files that a killed process has left.
    explicit ResSaveThread(int workerCount);
    ~ResSaveThread();

    void Append(int worker, Bytes piece);
    /// Both end the worker's file, so that its next piece begins another.
    void Discard(int worker);
    void Save(int worker, const ResDownloadTask& task, std::function<void(Outcome)> report);

    /// Reports at most one file.
    void Update();

    /// Waits for the work that has begun. Nothing is written or reported afterwards.
    void Stop();
    bool IsStopped() const { return mStopped; }

private:
    class Spool;

    void Post(BackgroundWork::Job job);

    /// Only jobs touch them while the thread runs.
    std::vector<std::unique_ptr<Spool>> mSpools;
    BackgroundWork mWork{1};
    bool mStopped = false;
};

} // namespace vantor
