#include "boot/views/InitModule.h"

#include "base/Random.h"
#include "boot/views/InitMsgBoxView.h"
#include "core/config/GameConfig.h"

namespace vantor {
namespace {

constexpr std::string_view kDefaultAssets[] = {
    "default",          "ui_atlas_desc",        "mat_ui_default",    "mat_ui_default_etc1",
    "mat_default_font", "mat_ui_emoji",         "mat_ui_emoji_etc1", "mat_ui_gray",
    "mat_ui_gray_etc1", "PostProcessResources", "empty_tex",
};

constexpr std::string_view kInitAssets[] = {
    "ui_atlas_desc", "ui_init_view_desc", "initloadingpanel_desc", "ui_init_loading_view_desc", "ui_init_msg_box_desc",
};

} // namespace

std::string InitModule::GetMusicName() {
    return GameConfig::GetClientConfig("InitPlayMusicName");
}

engine::Routine InitModule::LoadDefaultRes() {
    mLastingLoads.Load("shader/default.ab", "shader_desc");
    for (const std::string_view asset : kDefaultAssets)
        mLastingLoads.Load(kDefaultBundleName, asset);
    mLastingLoads.Load(InitLoadingView::kEffectBundle, InitLoadingView::kEffectDesc);
    return BootLoads::WaitForLoadFinish();
}

engine::Routine InitModule::LoadInitRes() {
    for (const std::string_view asset : kInitAssets)
        mViewLoads.Load(kInitialBundleName, asset);
    return BootLoads::WaitForLoadFinish();
}

engine::Routine InitModule::LoadInitAlertRes() {
    mViewLoads.Load(InitMsgBoxView::kBundleName, InitMsgBoxView::kLayoutName);
    return BootLoads::WaitForLoadFinish();
}

engine::Routine InitModule::LoadLoadingUI() {
    GInitLoadingView.SetLoadingPicIndex(RandomInt(1, InitLoadingView::kPictureCount + 1));
    mViewLoads.Load(GInitLoadingView.GetPictureBundleName(), GInitLoadingView.GetPictureName());
    mViewLoads.Load(InitLoadingView::kEffectBundle, InitLoadingView::kEffectDesc);
    return BootLoads::WaitForLoadFinish();
}

engine::Routine InitModule::LoadInitMusic() {
    mMusicLoads.Load(InitMusicBundlName, GetMusicName());
    return BootLoads::WaitForLoadFinish();
}

engine::Routine InitModule::LoadDebugConsoleRes() {
    mLastingLoads.Load(kDebugConsoleBundleName, kDebugConsoleName);
    return BootLoads::WaitForLoadFinish();
}

std::shared_ptr<InitMsgBoxView> InitModule::ShowMsgBox() {
    auto box = std::make_shared<InitMsgBoxView>();
    box->OpenView();
    return box;
}

} // namespace vantor
