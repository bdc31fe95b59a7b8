#include "boot/update/UpdateResState.h"

#include "base/Log.h"
#include "base/Text.h"
#include "boot/states/BootScreen.h"
#include "core/config/GameConfig.h"
#include "platform/SdkHelper.h"
#include "resources/update/ResDownloadMgr.h"
#include "resources/update/ServiceMgr.h"

namespace vantor {
namespace {

constexpr int kWorkers = 3;
/// In a reduced package, files of this priority and above go on downloading while the game runs.
constexpr int kMiniPackagePriority = 9000;

/// As in "1,234.50".
std::string FormatMegabytes(std::int64_t bytes) {
    std::string text = fmt::format("{:.2f}", static_cast<float>(bytes) / (1 << 20));
    for (std::size_t group = text.find('.'); group > 3;)
        text.insert(group -= 3, ",");
    return text;
}

} // namespace

void UpdateResState::OnEnter() {
    SdkHelper::Instance().CallGameLog(SdkHelper::START_EXTRACTION);
    BootScreen::SetLoadingPercent(0);
    ResDownloadMgr& update = ResDownloadMgr::Instance();
    update.SetTreadNum(kWorkers);
    update.StartDownload(GameConfig::GetClientConfigInt("DownloadPriority"));
    mDownloadCurLen = 0;
    mDownloadAllLen = std::max<std::int64_t>(update.GetBatchProgress().totalLen, 1);
    Log::Info("===========> 需要热更文件：{} 个, 共：{} byte", update.GetBatchProgress().totalNum, mDownloadAllLen);
}

void UpdateResState::StateUpdate() {
    const ResDownloadMgr::Progress& batch = ResDownloadMgr::Instance().GetBatchProgress();
    if (batch.curNum >= batch.totalNum)
        return GoTo(GameStateID::GetScriptList);
    if (batch.curLen == mDownloadCurLen)
        return;
    mDownloadCurLen = batch.curLen;
    BootScreen::SetLoadingText(
        FormatProgress(GameConfig::GetStringConfig("6").value_or(""), mDownloadCurLen, mDownloadAllLen));
    BootScreen::SetLoadingPercent(static_cast<float>(mDownloadCurLen) / static_cast<float>(mDownloadAllLen));
}

void UpdateResState::OnQuit() {
    SdkHelper::Instance().CallGameLog(SdkHelper::FINISH_EXTRACTION);
    const bool isMiniPackage = GameConfig::GetClientConfigBool("IsMiniPackage");
    ResDownloadMgr::Instance().SetTreadNum(isMiniPackage ? kWorkers : 0);
    if (isMiniPackage)
        ResDownloadMgr::Instance().StartDownload(kMiniPackagePriority);
    ServiceMgr::OnSendHttpPost(FunnelPoint::UpdateEnded);
}

std::string UpdateResState::FormatProgress(std::string_view pattern, std::int64_t doneBytes, std::int64_t allBytes) {
    return ReplaceAll(ReplaceAll(pattern, "{0:N2}", FormatMegabytes(doneBytes)), "{1:N2}", FormatMegabytes(allBytes));
}

} // namespace vantor
