#include "boot/launcher/LaunchGame.h"

#include "base/Error.h"
#include "base/Log.h"
#include "base/Random.h"
#include "core/BuildSettings.h"
#include "core/io/HttpRequest.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/text/Text.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/Scenes.h"

namespace vantor {

using namespace engine;

namespace {

// Seconds.
constexpr float kFirstDelay = 1;
constexpr float kRetryDelay = 3;

} // namespace

LaunchGame::LaunchGame() : mUrl(BuildSettings::ChannelListUrl) {}

void LaunchGame::ListFields(FieldVisitor& fields) {
    fields("mDropdown", mDropdown);
    fields("mEnterBtn", mEnterBtn);
    fields("mErrorText", mErrorText);
    fields("url", mUrl);
}

void LaunchGame::OnStart() {
    if (mEnterBtn)
        mEnterBtn->Clicked.AddListener([this] { Enter(); }, this);
    StartRoutine(FetchChannels());
}

void LaunchGame::OnDestroy() {
    if (mEnterBtn)
        mEnterBtn->Clicked.RemoveListener(this);
}

Routine LaunchGame::FetchChannels() {
    constexpr std::string_view kFetching = "正在获取渠道列表...";
    const auto onBody = [this](const Bytes& body) { TakeChannels(AsText(body)); };
    const auto onFailure = [this](const std::string& error) { ReportFailure(error); };

    ShowStatus(kFetching);
    for (float delay = kFirstDelay; !mChannelList; delay = kRetryDelay) {
        co_yield Seconds(delay); // The last failure stays on the screen meanwhile.
        ShowStatus(kFetching);
        const std::string uncached = fmt::format("{}?r={}", mUrl, RandomInt(1'000'000, 9'999'999));
        Routine request = HttpRequest::CreateGetRequestItor(uncached, onBody, onFailure);
        co_yield std::move(request);
    }
}

void LaunchGame::TakeChannels(std::string_view text) {
    try {
        mChannelList = ChannelList::Parse(text);
    } catch (const Error& failure) {
        return ReportFailure(failure.what());
    }
    ShowStatus("");
    if (mDropdown)
        mDropdown->SetOptions(mChannelList->name);
}

void LaunchGame::ReportFailure(std::string_view error) {
    Log::Info("Get Fail : {}", error);
    ShowStatus(fmt::format("获取失败：{}，3秒后重新请求", error));
}

void LaunchGame::Enter() {
    if (!mChannelList)
        return Refuse("数据未初始化好");
    if (!mChannelList->Choose(mDropdown ? mDropdown->GetValue() : 0))
        return Refuse("数据有问题");
    Scenes::Get().LoadLater("default");
}

void LaunchGame::Refuse(std::string_view reason) {
    ShowStatus(reason);
    Log::Error("=======> {}！！！", reason);
}

void LaunchGame::ShowStatus(std::string_view text) {
    if (mErrorText)
        mErrorText->SetText(text);
}

} // namespace vantor
