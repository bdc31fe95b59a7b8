#pragma once

#include "base/StringMap.h"
#include "core/Singleton.h"
#include "resources/update/ListFetch.h"
#include "resources/update/ResDownloader.h"

#include <unordered_set>

namespace vantor {

struct FileListEntry;

/// The hot update's bookkeeper. It fetches the server's lists, works out which files are needed, hands them to the
/// downloader in batches by priority, counts the progress, and adopts the script list. The update states drive it
/// during the boot, and the scripts afterwards. Its first use needs a host to run routines on.
class ResDownloadMgr : public Singleton<ResDownloadMgr> {
public:
    /// A file that has failed counts as done.
    struct Progress {
        std::int64_t curLen = 0;
        std::int64_t totalLen = 0;
        std::int64_t curNum = 0;
        std::int64_t totalNum = 0;
    };

    ResDownloadMgr();
    void Stop() { mResDownloader.Stop(); }

    /// The version file that development builds go by.
    void StartGetVersion();
    const ListFetch& GetVersionFetch() const { return mVersionFetch; }
    int GetNewVersion() const { return mNewVersion; }

    void StartGetFileList();
    const ListFetch& GetFileListFetch() const { return mFileListFetch; }

    /// Finds the files whose local checksum is missing or differs. It reports its end a frame later.
    void StartCompareFileList();
    bool IsCompareFileListFinish() const { return mIsCompareFileListFinish; }
    bool IsCompareFileListSuccess() const { return mIsCompareFileListSuccess; }
    bool HasNewFileNeedDownload() const { return mHasNewFileNeedDownload; }

    /// Replaces the current batch by the needed files of at least that priority. Nothing is fetched until SetTreadNum.
    void StartDownload(int priority);
    void SetTreadNum(int count) { mResDownloader.SetThreadNum(count); }
    const Progress& GetBatchProgress() const { return mBatch; }
    /// Its totals are those of the files below the configured "DownloadPriority", which come while the game runs.
    const Progress& GetOverallProgress() const { return mOverall; }
    ResDownloader& GetResDownloader() { return mResDownloader; }

    void StartGetScriptList();
    const ListFetch& GetScriptListFetch() const { return mScriptListFetch; }

    /// Adopts the fetched script list if every bundle that it names is here.
    void StartCheckScriptList();
    bool IsCheckScriptListFinish() const { return mIsCheckScriptListFinish; }

    // The files that are still needed.
    bool NeedDownload(std::string_view bundleName) const { return mResTaskMap.contains(bundleName); }
    bool NeedDownloadAtPriority(int priority) const;
    /// In the order of the file list.
    std::vector<std::string> GetDownLoadList() const;
    std::int64_t GetAllDownloadLen() const;
    std::int64_t GetDownloadLenByPriority(int priority) const;
    bool IsBundlesDownloadSuccess(const std::vector<std::string>& bundleNames) const;

    /// The batch keeps its order until SortResByPriority.
    void AddResPriority(std::string_view bundleName, int priority);
    void SortResByPriority();

    /// Takes files out of the batch and the queue; they are still needed. One that is being fetched goes on.
    void CancelDownloadBundle(std::string bundleName) { CancelDownloadBundleList({std::move(bundleName)}); }
    void CancelDownloadBundleList(const std::vector<std::string>& bundleNames);

private:
    using Task = ResDownloader::Task;
    using NameSet = std::unordered_set<std::string, StringHash, std::equal_to<>>;

    engine::Routine OnUpdate();
    void HandOverNextTask();
    engine::Routine CompareFileList();
    /// False without a server to fetch them from.
    bool FindNeededFiles();
    void CountOverallDone(std::string_view bundleName, std::int64_t size);
    void OnDownloadFinish(const std::string& bundleName, bool success);

    ResDownloader mResDownloader;

    ListFetch mVersionFetch;
    int mNewVersion = 0;
    ListFetch mFileListFetch;
    Bytes mFileListData;
    ListFetch mScriptListFetch;
    /// As it came, compressed.
    Bytes mScriptListData;
    bool mIsCheckScriptListFinish = false;

    bool mIsCompareFileListFinish = false;
    bool mIsCompareFileListSuccess = false;
    bool mHasNewFileNeedDownload = false;
    NameMap<Task> mResTaskMap;

    /// What is left of the batch; the last is handed over first.
    std::vector<Task> mResTaskList;
    int mDownloadTag = 0;
    Progress mBatch;

    Progress mOverall;
    NameSet mTotalDownloadSet;
    NameSet mHasDownloadSet;
};

} // namespace vantor
