#include "resources/update/UpdateExports.h"

#include "binding/Exports.h"
#include "resources/update/ResDownloadMgr.h"
#include "resources/update/ServiceMgr.h"

namespace vantor {
namespace {

using Manager = ResDownloadMgr;

/// One member of something that the manager holds.
template <auto GetPart, auto Member>
auto Of(Manager& manager) {
    return std::invoke(Member, (manager.*GetPart)());
}

} // namespace

void ExportUpdate(binding::Exports& lua) {
    using Progress = Manager::Progress;

    lua.Class<ResDownloader>("VantorClient.ResDownloader")
        .DescribeClass("Fetches the queued files, checks them and has them saved, with three attempts a round.");

    lua.Class<Manager>("VantorClient.ResDownloadMgr")
        .DescribeClass(
            "The hot update's bookkeeper: the server's lists, the files needed, batches by priority and progress.")
        .Static<&Manager::GetInstance>("GetInstance")
        .Describe("The one update manager.")
        .Method<&Manager::StartGetVersion>("StartGetVersion")
        .Describe("Fetches the version file that development builds go by.")
        .Method<&Manager::StartGetFileList>("StartGetFileList")
        .Describe("Fetches the server's file list.")
        .Method<&Manager::StartCompareFileList>("StartCompareFileList")
        .Describe("Finds the files whose local checksum is missing or differs; it reports its end a frame later.")
        .Method<&Manager::StartDownload>("StartDownload")
        .Describe("Makes the needed files of at least that priority the batch; nothing is fetched until SetTreadNum.",
                  "priority")
        .Method<&Manager::StartGetScriptList>("StartGetScriptList")
        .Describe("Fetches the server's script list.")
        .Method<&Manager::StartCheckScriptList>("StartCheckScriptList")
        .Describe("Adopts the fetched script list if every bundle that it names is here.")
        .Method<&Manager::Stop>("Stop")
        .Describe("Waits for the file being written; nothing is saved afterwards.")
        .Method<&Manager::SetTreadNum>("SetTreadNum")
        .Describe("Sets how many files are fetched at once, and so starts fetching.", "count")
        .Method<&Manager::AddResPriority>("AddResPriority")
        .Describe("Gives a bundle a priority; the batch keeps its order until SortResByPriority.", "bundle, priority")
        .Method<&Manager::NeedDownload>("NeedDownload")
        .Describe("Whether a bundle is among the files needed.", "bundle")
        .Method<&Manager::SortResByPriority>("SortResByPriority")
        .Describe("Orders the batch by priority.")
        .Method<&Manager::GetAllDownloadLen>("GetAllDownloadLen")
        .Describe("The bytes of all the files needed.")
        .Method<&Manager::GetDownloadLenByPriority>("GetDownloadLenByPriority")
        .Describe("The bytes of the needed files of at least that priority.", "priority")
        .Method<&Manager::CancelDownloadBundle>("CancelDownloadBundle")
        .Describe("Takes a bundle out of the batch and the queue; it is still needed, and one being fetched goes on.",
                  "bundle")
        .Method<&Manager::CancelDownloadBundleList>("CancelDownloadBundleList")
        .Describe("Takes bundles out of the batch and the queue; they are still needed.", "bundles")
        .Method<&Manager::IsBundlesDownloadSuccess>("IsBundlesDownloadSuccess")
        .Describe("Whether each bundle is not needed or has been fetched and saved.", "bundles")
        .Method<&Manager::GetDownLoadList>("GetDownloadList")
        .Describe("The files needed, in the order of the file list.")
        .Method<&Manager::GetDownLoadList>("GetDownLoadList")
        .Describe("The files needed, in the order of the file list.")
        .Property<&Manager::GetResDownloader>("mResDownloader")
        .Describe("The downloader that fetches the files.")
        .Property<&Manager::GetNewVersion>("NewVersion")
        .Describe("The resource version of the fetched version file.")
        .Property<&Of<&Manager::GetVersionFetch, &ListFetch::IsFinish>>("IsGetVersionFinish")
        .Describe("Whether fetching the version file has ended.")
        .Property<&Of<&Manager::GetVersionFetch, &ListFetch::IsSuccess>>("IsGetVersionSuccess")
        .Describe("Whether the version file came.")
        .Property<&Of<&Manager::GetFileListFetch, &ListFetch::IsFinish>>("IsGetFileListFinish")
        .Describe("Whether fetching the file list has ended.")
        .Property<&Of<&Manager::GetFileListFetch, &ListFetch::IsSuccess>>("IsGetFileListSuccess")
        .Describe("Whether the file list came.")
        .Property<&Of<&Manager::GetScriptListFetch, &ListFetch::IsFinish>>("IsGetScriptListFinish")
        .Describe("Whether fetching the script list has ended.")
        .Property<&Of<&Manager::GetScriptListFetch, &ListFetch::IsSuccess>>("IsGetScriptListSuccess")
        .Describe("Whether the script list came.")
        .Property<&Manager::IsCheckScriptListFinish>("IsCheckScriptListFinish")
        .Describe("Whether checking the script list has ended.")
        .Property<&Manager::IsCompareFileListFinish>("IsCompareFileListFinish")
        .Describe("Whether comparing the file list has ended.")
        .Property<&Manager::IsCompareFileListSuccess>("IsCompareFileListSuccess")
        .Describe("Whether the comparison could be made.")
        .Property<&Manager::HasNewFileNeedDownload>("HasNewFileNeedDownload")
        .Describe("Whether the comparison found files to fetch.")
        .Property<&Of<&Manager::GetBatchProgress, &Progress::curLen>>("DownloadCurLen")
        .Describe("Bytes of the batch done so far; a failed file counts as done.")
        .Property<&Of<&Manager::GetBatchProgress, &Progress::totalLen>>("DownloadTotalLen")
        .Describe("Bytes of the whole batch.")
        .Property<&Of<&Manager::GetBatchProgress, &Progress::curNum>>("DownloadCurNum")
        .Describe("Files of the batch done so far; a failed one counts as done.")
        .Property<&Of<&Manager::GetBatchProgress, &Progress::totalNum>>("DownloadTotalNum")
        .Describe("Files of the whole batch.")
        .Property<&Of<&Manager::GetOverallProgress, &Progress::curLen>>("DownloadAllCurLen")
        .Describe("Bytes done of the files below the configured \"DownloadPriority\", which come while the game runs.")
        .Property<&Of<&Manager::GetOverallProgress, &Progress::totalLen>>("DownloadAllTotalLen")
        .Describe("Bytes of all the files below the configured \"DownloadPriority\".")
        .Property<&Of<&Manager::GetOverallProgress, &Progress::curNum>>("DownloadAllCurNum")
        .Describe("Files done of those below the configured \"DownloadPriority\".")
        .Property<&Of<&Manager::GetOverallProgress, &Progress::totalNum>>("DownloadAllTotalNum")
        .Describe("Files below the configured \"DownloadPriority\".");

    lua.Class<ServiceMgr>("VantorClient.ServiceMgr")
        .DescribeClass(
            "The client's side of the update service: its signed requests and the reports of how far players get.")
        .Static<&ServiceMgr::OnSendHttpPost>("OnSendHttpPost")
        .Describe("Sends the report of a milestone by its number, up to three times; nobody hears how it went.",
                  "milestone")
        .Static<&ServiceMgr::ConvertDateTimep>("ConvertDateTimep")
        .Describe("Unix seconds of a UTC time given in ticks of 100 ns since the year 1.", "ticks");
}

} // namespace vantor
