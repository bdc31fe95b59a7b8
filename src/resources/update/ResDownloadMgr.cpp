/*
 * Compares the server's file list with the local copies and keeps a task in mResTaskMap for each
 * file still needed. StartDownload picks a batch from that map, OnUpdate passes it on to the
 * downloader file by file, and OnDownloadFinish counts the results and drops what was saved. The
 * file list has to be fetched before the comparison, and the comparison has to end before a batch
 * is started. The script list is adopted separately, once its bundles are present.
 */
#include "resources/update/ResDownloadMgr.h"

#include "base/Error.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Text.h"
#include "core/AppInterface.h"
#include "core/config/GameConfig.h"
#include "core/io/ZipUtility.h"
#include "resources/assets/AssetConfig.h"
#include "resources/assets/AssetPathCache.h"
#include "resources/lists/FileList.h"
#include "resources/lists/ScriptList.h"
#include "resources/update/UpdateNote.h"

#include <algorithm>

namespace vantor {
namespace {

/// Nothing, after a log line, without a resource server: a path alone would be read from the local files.
std::optional<std::string> ServerFolder() {
    const std::optional<std::string> root = GameConfig::GetResUrl();
    if (!root || root->empty()) {
        Log::Error("There is no resource server to update from, or its address is not an http or https one");
        return std::nullopt;
    }
    return *root + AssetConfig::kPlatformFolder;
}

// Without a server this returns nothing, which makes ListFetch give up at once instead of
// retrying.
std::optional<std::string> ServerAddress(std::string_view fileName) {
    std::optional<std::string> folder = ServerFolder();
    if (folder)
        folder->append(fileName);
    return folder;
}

// Turns a failed or empty unpacking into an Error, so that ListFetch counts the reply as a failed
// attempt and asks again.
Bytes Decompress(const Bytes& list, std::string_view failureText) {
    Bytes text = ZipUtility::UnzipData(list).value_or(Bytes());
    if (text.empty())
        throw Error("{}", failureText);
    return text;
}

} // namespace

ResDownloadMgr::ResDownloadMgr() : mResDownloader(std::bind_front(&ResDownloadMgr::OnDownloadFinish, this)) {
    mResDownloader.Start();
    AppInterface::StartCoroutine(OnUpdate());
}

engine::Routine ResDownloadMgr::OnUpdate() {
    while (true) {
        mResDownloader.Update();
        HandOverNextTask();
        co_yield engine::NextFrame;
    }
}

// Hands over one file at most per call, thus one a frame. What still waits in mResTaskList can be
// sorted anew or cancelled without touching the downloader.
void ResDownloadMgr::HandOverNextTask() {
    if (mResTaskList.empty() || mResDownloader.IsFullWork())
        return;
    const Task task = std::move(mResTaskList.back());
    mResTaskList.pop_back();
    // A further round left over from an earlier batch may have brought the file meanwhile.
    if (!NeedDownload(task->bundleName))
        return;
    task->isDownloading = true;
    mResDownloader.AddDownloadTask(task);
}

void ResDownloadMgr::StartGetVersion() {
    const auto address = []() -> std::optional<std::string> {
        // The address is built anew for each attempt, and its random number keeps a cache from
        // answering with an older version file.
        return fmt::format("{}{}versionx?n={}", GameConfig::GetClientConfig("VersionUrl"), AssetConfig::kPlatformFolder,
                           RandomInt(0, 10'000'000));
    };
    const auto accept = [this](const Bytes& body) {
        const std::optional<int> version = ParseNumber<int>(SkipByteOrderMark(AsText(body)));
        // An unreadable version leaves the former number in place and ends the fetch as failed,
        // without a retry.
        mNewVersion = version.value_or(mNewVersion);
        return version.has_value();
    };
    mVersionFetch.Start({address, accept, "Get ResVersion Fail : "});
}

void ResDownloadMgr::StartGetFileList() {
    // Emptied first, so that after a failed fetch StartCompareFileList finds no data and cannot
    // compare against the former list.
    mFileListData = {};
    mOverall = {};
    mTotalDownloadSet.clear();
    mHasDownloadSet.clear();
    const auto address = [] { return ServerAddress(FileList::GetServerName(GameConfig::GetVersion())); };
    const auto accept = [this](const Bytes& body) {
        mFileListData = Decompress(body, "FileList Data Not Correct!");
        return true;
    };
    mFileListFetch.Start({address, accept, "Get FileList Fail : "});
}

void ResDownloadMgr::StartGetScriptList() {
    mScriptListData = {};
    mIsCheckScriptListFinish = false;
    const auto address = [] { return ServerAddress(ScriptList::GetServerName(GameConfig::GetVersion())); };
    const auto accept = [this](const Bytes& body) {
        // Unpacked only as a test; the compressed bytes are kept because ScriptList::Save stores
        // them in that form.
        Decompress(body, "ScriptList Data Not Correct!");
        mScriptListData = body;
        return true;
    };
    mScriptListFetch.Start({address, accept, "Get ScriptList Fail : ", 1});
}

void ResDownloadMgr::StartCheckScriptList() {
    // The check runs to its end within this call, so it counts as finished whichever way it
    // returns below.
    mIsCheckScriptListFinish = true;
    const auto names = mScriptListData.empty() ? std::nullopt : ScriptList::Parse(mScriptListData);
    if (!names || names->empty())
        return;
    AssetPathCache& copies = AssetPathCache::Instance();
    copies.ClearCrcDic(); // What it remembers dates from before the downloads.
    // One missing bundle is enough to keep the former list, since the new one would name scripts
    // that cannot be loaded.
    for (const std::string& name : *names)
        if (!copies.GetFileCrc(name))
            return Log::Warning("The script list is not adopted: {} is missing", name);
    // The mark is cleared only once the list is on disk; a missing bundle or a failed write leaves
    // it as it was.
    if (ScriptList::Save(mScriptListData))
        kAdoptionPending.Clear();
}

void ResDownloadMgr::StartCompareFileList() {
    // Without list data the comparison is over at once and unsuccessful, and no routine is
    // started.
    mIsCompareFileListFinish = mFileListData.empty();
    mIsCompareFileListSuccess = false;
    mHasNewFileNeedDownload = false;
    if (!mIsCompareFileListFinish)
        AppInterface::StartCoroutine(CompareFileList());
}

engine::Routine ResDownloadMgr::CompareFileList() {
    const bool compared = FindNeededFiles();
    co_yield engine::NextFrame;
    // No yield separates these three flags, so a routine that polls for the end also finds the
    // result in place.
    mIsCompareFileListFinish = true;
    mIsCompareFileListSuccess = compared;
    mHasNewFileNeedDownload = !mResTaskMap.empty();
    Log::Info("===========>  启动对比后，需要下载文件：{} 个, 共：{} byte", mResTaskMap.size(), GetAllDownloadLen());
}

// True means that the comparison worked, even if no file is needed. Each call rebuilds
// mResTaskMap, while the overall totals carry on from earlier calls for the same list.
bool ResDownloadMgr::FindNeededFiles() {
    const std::optional<std::string> serverFolder = ServerFolder();
    if (!serverFolder)
        return false;
    const int threshold = GameConfig::GetClientConfigInt("DownloadPriority");
    AssetPathCache& copies = AssetPathCache::Instance();
    const std::vector<FileListEntry> entries = FileList::Parse(AsText(mFileListData));
    mResTaskMap.clear();
    mResTaskMap.reserve(entries.size());
    NameSet listed;
    // Takes in the files that are up to date as well, because KeepRelease asks about the whole
    // list and not just about what will be fetched.
    for (const FileListEntry& entry : entries)
        listed.emplace(entry.bundleName);
    for (const FileListEntry& entry : entries) {
        const bool isDeferred = entry.priority < threshold;
        // The set admits a name once, so comparing the same list again does not add its size
        // twice.
        if (isDeferred && mTotalDownloadSet.emplace(entry.bundleName).second) {
            mOverall.totalLen += entry.fileSize;
            ++mOverall.totalNum;
        }
        if (copies.IsCopyOf(entry.bundleName, entry.filePath, entry.crc)) {
            if (isDeferred)
                CountOverallDone(entry.bundleName, entry.fileSize);
            continue;
        }
        auto task = std::make_shared<ResDownloadTask>();
        // The task gets its own copies of the texts: the entry's views point into mFileListData,
        // which the next StartGetFileList empties while tasks may still be running.
        task->bundleName = entry.bundleName;
        task->filePath = entry.filePath;
        task->url = *serverFolder + task->filePath;
        task->crc32 = ParseNumber<std::uint64_t>(entry.crc).value_or(0);
        task->fileSize = entry.fileSize;
        task->priority = entry.priority;
        // The map's size before the insertion numbers the needed files without gaps: if only the
        // first and third entries are needed, they get 0 and 1.
        task->listOrder = mResTaskMap.size();
        mResTaskMap.emplace(entry.bundleName, std::move(task));
    }
    // Before the first file of the new release is saved, what it replaces is kept; without that, nothing is fetched.
    const auto isListed = [&](std::string_view bundleName) { return listed.contains(bundleName); };
    if (copies.KeepRelease(GameConfig::GetVersion(), !mResTaskMap.empty(), isListed))
        return true;
    // With an empty map NeedDownload is false for every name, so HandOverNextTask also drops what
    // an earlier batch left waiting.
    mResTaskMap.clear();
    return false;
}

// Counts a bundle once, whether it was found up to date, failed or arrived; a file that fails and
// later succeeds adds nothing the second time.
void ResDownloadMgr::CountOverallDone(std::string_view bundleName, std::int64_t size) {
    if (!mHasDownloadSet.emplace(bundleName).second)
        return;
    mOverall.curLen += size;
    ++mOverall.curNum;
}

void ResDownloadMgr::StartDownload(int priority) {
    mBatch = {};
    // The new tag sets this batch apart: a file that ends under an older tag no longer adds to the
    // batch's progress.
    ++mDownloadTag;
    mResTaskList.clear();
    mOverall.curLen = mOverall.totalLen;
    mOverall.curNum = mOverall.totalNum;
    for (const auto& [name, task] : mResTaskMap) {
        // Already with the downloader, either queued or being saved. It keeps its former tag and
        // stays out of this batch's totals.
        if (task->isDownloading && !task->isUsing)
            continue;
        mOverall.curLen -= task->fileSize;
        --mOverall.curNum;
        if (task->priority < priority)
            continue;
        mBatch.totalLen += task->fileSize;
        ++mBatch.totalNum;
        // A file that a worker is fetching right now joins the batch too, and its attempts are
        // counted afresh.
        task->retryCount = 0;
        task->tag = mDownloadTag;
        task->isAdded = false;
        // A file in a worker's hands needs no handing over; the batch just waits for its result.
        if (!task->isUsing)
            mResTaskList.push_back(task);
    }
    SortResByPriority();
    Log::Info("===================> download 下载级别 ：{} ==> 需下载：{} , {}", priority, mBatch.totalNum,
              mBatch.totalLen);
}

// Called at the end of a round, so a file that fails and is tried again later can come here more
// than once. isAdded makes the batch count it the first time only. A failed file stays in the map
// as still needed.
void ResDownloadMgr::OnDownloadFinish(const std::string& bundleName, bool success) {
    const auto found = mResTaskMap.find(bundleName);
    if (found == mResTaskMap.end())
        return;
    ResDownloadTask& task = *found->second;
    task.isDownloading = false;
    if (task.tag == mDownloadTag && !task.isAdded) {
        task.isAdded = true;
        mBatch.curLen += task.fileSize;
        ++mBatch.curNum;
        CountOverallDone(bundleName, task.fileSize);
    }
    // Comes last, since it may destroy the task that the reference above points to.
    if (success)
        mResTaskMap.erase(found);
}

bool ResDownloadMgr::NeedDownloadAtPriority(int priority) const {
    return std::any_of(mResTaskMap.begin(), mResTaskMap.end(),
                       [&](const auto& needed) { return needed.second->priority >= priority; });
}

std::vector<std::string> ResDownloadMgr::GetDownLoadList() const {
    // The hash map has no useful order, so the names pass through a map sorted by listOrder, which
    // is unique within one comparison.
    std::map<std::size_t, std::string_view> byOrder;
    for (const auto& [name, task] : mResTaskMap)
        byOrder.emplace(task->listOrder, name);
    std::vector<std::string> names;
    for (const auto& [order, name] : byOrder)
        names.emplace_back(name);
    return names;
}

std::int64_t ResDownloadMgr::GetAllDownloadLen() const {
    // The lowest int lets every priority through.
    return GetDownloadLenByPriority(std::numeric_limits<int>::min());
}

std::int64_t ResDownloadMgr::GetDownloadLenByPriority(int priority) const {
    std::int64_t length = 0;
    for (const auto& [name, task] : mResTaskMap)
        length += task->priority >= priority ? task->fileSize : 0;
    return length;
}

bool ResDownloadMgr::IsBundlesDownloadSuccess(const std::vector<std::string>& bundleNames) const {
    return std::all_of(bundleNames.begin(), bundleNames.end(), [this](const std::string& name) {
        const Task* task = FindValue(mResTaskMap, name);
        // A name without a task is either not needed or already saved. A task can also remain
        // although its file was written; result then counts it as here.
        return !task || (*task)->result;
    });
}

void ResDownloadMgr::AddResPriority(std::string_view bundleName, int priority) {
    using Limits = std::numeric_limits<int>;
    // Added in 64 bits and then clamped, so that 2,147,483,600 plus 100 gives 2,147,483,647
    // instead of overflowing. A name that is not needed is ignored.
    if (const Task* task = FindValue(mResTaskMap, bundleName))
        (*task)->priority =
            std::clamp<std::int64_t>(std::int64_t{(*task)->priority} + priority, Limits::min(), Limits::max());
}

void ResDownloadMgr::SortResByPriority() {
    // Ascending, because HandOverNextTask takes from the back. Priority 5 at place 2, 5 at place 0
    // and 9 at place 1 sort in that order, and leave as 9, then 5 at place 0, then 5 at place 2.
    std::sort(mResTaskList.begin(), mResTaskList.end(), [](const Task& a, const Task& b) {
        return a->priority != b->priority ? a->priority < b->priority : a->listOrder > b->listOrder;
    });
}

void ResDownloadMgr::CancelDownloadBundleList(const std::vector<std::string>& bundleNames) {
    std::unordered_set<Task> cancelled;
    for (const std::string& name : bundleNames) {
        const Task* task = FindValue(mResTaskMap, name);
        if (!task)
            continue;
        if (!(*task)->result && !(*task)->isUsing)
            cancelled.insert(*task);
        // A file taken back from the downloader's queues has to lose its mark, or the next
        // StartDownload would pass over it as already handed over.
        if (mResDownloader.RemoveDownloadTask(*task))
            (*task)->isDownloading = false;
    }
    // One pass for all the names; the rest keeps its order, so no new sort is needed.
    std::erase_if(mResTaskList, [&](const Task& task) { return cancelled.contains(task); });
}

} // namespace vantor
