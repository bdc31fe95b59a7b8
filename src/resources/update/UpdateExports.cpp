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

    lua.Class<ResDownloader>("VantorClient.ResDownloader");

    lua.Class<Manager>("VantorClient.ResDownloadMgr")
        .Static<&Manager::GetInstance>("GetInstance")
        .Method<&Manager::StartGetVersion>("StartGetVersion")
        .Method<&Manager::StartGetFileList>("StartGetFileList")
        .Method<&Manager::StartCompareFileList>("StartCompareFileList")
        .Method<&Manager::StartDownload>("StartDownload")
        .Method<&Manager::StartGetScriptList>("StartGetScriptList")
        .Method<&Manager::StartCheckScriptList>("StartCheckScriptList")
        .Method<&Manager::Stop>("Stop")
        .Method<&Manager::SetTreadNum>("SetTreadNum")
        .Method<&Manager::AddResPriority>("AddResPriority")
        .Method<&Manager::NeedDownload>("NeedDownload")
        .Method<&Manager::SortResByPriority>("SortResByPriority")
        .Method<&Manager::GetAllDownloadLen>("GetAllDownloadLen")
        .Method<&Manager::GetDownloadLenByPriority>("GetDownloadLenByPriority")
        .Method<&Manager::CancelDownloadBundle>("CancelDownloadBundle")
        .Method<&Manager::CancelDownloadBundleList>("CancelDownloadBundleList")
        .Method<&Manager::IsBundlesDownloadSuccess>("IsBundlesDownloadSuccess")
        .Method<&Manager::GetDownLoadList>("GetDownloadList")
        .Method<&Manager::GetDownLoadList>("GetDownLoadList")
        .Property<&Manager::GetResDownloader>("mResDownloader")
        .Property<&Manager::GetNewVersion>("NewVersion")
        .Property<&Of<&Manager::GetVersionFetch, &ListFetch::IsFinish>>("IsGetVersionFinish")
        .Property<&Of<&Manager::GetVersionFetch, &ListFetch::IsSuccess>>("IsGetVersionSuccess")
        .Property<&Of<&Manager::GetFileListFetch, &ListFetch::IsFinish>>("IsGetFileListFinish")
        .Property<&Of<&Manager::GetFileListFetch, &ListFetch::IsSuccess>>("IsGetFileListSuccess")
        .Property<&Of<&Manager::GetScriptListFetch, &ListFetch::IsFinish>>("IsGetScriptListFinish")
        .Property<&Of<&Manager::GetScriptListFetch, &ListFetch::IsSuccess>>("IsGetScriptListSuccess")
        .Property<&Manager::IsCheckScriptListFinish>("IsCheckScriptListFinish")
        .Property<&Manager::IsCompareFileListFinish>("IsCompareFileListFinish")
        .Property<&Manager::IsCompareFileListSuccess>("IsCompareFileListSuccess")
        .Property<&Manager::HasNewFileNeedDownload>("HasNewFileNeedDownload")
        .Property<&Of<&Manager::GetBatchProgress, &Progress::curLen>>("DownloadCurLen")
        .Property<&Of<&Manager::GetBatchProgress, &Progress::totalLen>>("DownloadTotalLen")
        .Property<&Of<&Manager::GetBatchProgress, &Progress::curNum>>("DownloadCurNum")
        .Property<&Of<&Manager::GetBatchProgress, &Progress::totalNum>>("DownloadTotalNum")
        .Property<&Of<&Manager::GetOverallProgress, &Progress::curLen>>("DownloadAllCurLen")
        .Property<&Of<&Manager::GetOverallProgress, &Progress::totalLen>>("DownloadAllTotalLen")
        .Property<&Of<&Manager::GetOverallProgress, &Progress::curNum>>("DownloadAllCurNum")
        .Property<&Of<&Manager::GetOverallProgress, &Progress::totalNum>>("DownloadAllTotalNum");

    lua.Class<ServiceMgr>("VantorClient.ServiceMgr")
        .Static<&ServiceMgr::OnSendHttpPost>("OnSendHttpPost")
        .Static<&ServiceMgr::ConvertDateTimep>("ConvertDateTimep");
}

} // namespace vantor
