#include "resources/update/ResSaveThread.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/PendingFile.h"
#include "resources/assets/AssetConfig.h"
#include "resources/assets/AssetPathCache.h"

#include <unistd.h>

#include <cstdio>

namespace vantor {
namespace {

/// Names the process too, or a second client on the same folder could get its half-written file published by this one.
std::string SpoolPathOf(int worker) {
    return fmt::format("{}{}{}-{}.tmp", AssetConfig::GetPersistentDataPath(), ResSaveThread::kSpoolPrefix, ::getpid(),
                       worker);
}

} // namespace

/// One worker's file. After a failure it ignores the rest of that file.
class ResSaveThread::Spool {
public:
    void Append(const std::string& temporaryPath, ByteView piece) {
        Attempt([&] { (mFile ? *mFile : mFile.emplace(temporaryPath)).Append(piece); });
    }

    bool Commit(const std::string& root, const std::string& relativePath) {
        Attempt([&] { mFile.value().CommitBelow(root, relativePath); });
        const bool written = !mFailed;
        Reset();
        return written;
    }

    void Reset() {
        mFile.reset();
        mFailed = false;
    }

private:
    void Attempt(const std::function<void()>& step) {
        try {
            if (!mFailed)
                step();
        } catch (const std::exception& failure) {
            Log::Error("{}", failure.what());
            mFile.reset();
            mFailed = true;
        }
    }

    std::optional<PendingFile> mFile;
    bool mFailed = false;
};

ResSaveThread::ResSaveThread(int workerCount) {
    for (int worker = 0; worker < workerCount; ++worker)
        mSpools.push_back(std::make_unique<Spool>());

    const std::string folder = AssetConfig::GetPersistentDataPath();
    for (const std::string& name : ListFiles(folder, Depth::TopOnly))
        if (name.starts_with(kSpoolPrefix) && name.ends_with(".tmp"))
            std::remove((folder + name).c_str());
}

ResSaveThread::~ResSaveThread() = default;

void ResSaveThread::Append(int worker, Bytes piece) {
    Post([spool = mSpools[worker].get(), path = SpoolPathOf(worker), piece = std::move(piece)] {
        spool->Append(path, piece);
        return nullptr;
    });
}

void ResSaveThread::Discard(int worker) {
    Post([spool = mSpools[worker].get()] {
        spool->Reset();
        return nullptr;
    });
}

void ResSaveThread::Save(int worker, const ResDownloadTask& task, std::function<void(Outcome)> report) {
    const auto record =
        AssetPathCache::Instance().PrepareRecord(task.bundleName, task.filePath, std::to_string(task.crc32));
    Post([spool = mSpools[worker].get(), root = AssetConfig::GetPersistentDataPath(), path = task.filePath, record,
          report] {
        // A file keeps at most one row: those of other bundles at this file go before it is replaced, or it is not. A
        // file of the kept release is set aside before it is replaced, or it is not.
        if (!record.vacate() || !record.keep()) {
            spool->Reset();
            return std::bind_front(report, Outcome::NotWritten);
        }
        const Outcome outcome = !spool->Commit(root, path) ? Outcome::NotWritten
                                : record.write()           ? Outcome::Saved
                                                           : Outcome::NotRecorded;
        return std::bind_front(report, outcome);
    });
}

void ResSaveThread::Update() {
    mWork.FinishOne();
}

void ResSaveThread::Stop() {
    mStopped = true;
    mWork.Stop();
    for (const std::unique_ptr<Spool>& spool : mSpools)
        spool->Reset();
}

void ResSaveThread::Post(BackgroundWork::Job job) {
    if (!mStopped)
        mWork.Post(std::move(job));
}

} // namespace vantor
