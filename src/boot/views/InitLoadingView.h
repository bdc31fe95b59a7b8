#pragma once

#include "boot/views/BootView.h"

#include <functional>

namespace vantor {

namespace engine {
class Sprite;
class Texture2D;
} // namespace engine

/// The boot's loading screen: a picture, a bar with an effect at its tip, a percentage and a line of status.
///
/// Its layout has its pivot at the upper left corner, and names the children "bg", "bgGray", "bottom", "slider",
/// "sliderBg", "progressLabel" and "tipsLabel". Any of them may be missing.
class InitLoadingView : public BootView {
public:
    enum class LoadingMode { Normal, ShenHe };
    using DownloadTipsCallBack = std::function<void()>;

    static constexpr int kPictureCount = 5;
    static constexpr std::string_view kEffectBundle = "effect/ui/ui_eff_role_loading.ab";
    static constexpr std::string_view kEffectDesc = "particle_desc";

    InitLoadingView() : BootView(kInitialBundleName, "initloadingpanel_desc") {}

    void OpenView();
    void CloseView();

    /// A closed view remembers the text for when it opens.
    void SetLoadingText(std::string_view text);
    /// From 0 to 1. More than that, or no number, is a full bar.
    void SetLoadingPercent(float share);

    /// From 1 to kPictureCount.
    void SetLoadingPicIndex(int index) { mPicIndex = index; }
    std::string GetPictureName() const;
    std::string GetPictureBundleName() const;

    // This presentation has no use for these two.
    void SetLoadingMode(LoadingMode) {}
    void ShowDonwloadTips(std::string_view, const DownloadTipsCallBack&, const DownloadTipsCallBack&) {}

private:
    void InitUI();
    void AddEffect();
    void ShowPicture();
    void SetVisible(std::string_view child, bool visible) const;

    std::string mLoadingText;
    int mPicIndex = 0;
    engine::Ref<engine::Texture2D> mTex2D;
    /// Made over the texture for one opening.
    engine::Ref<engine::Sprite> mSprite;
    engine::Ref<engine::Transform> mLoadingEffTrans;
    /// The bar's size at 100 %.
    Vec2 mFullBarSize;
};

} // namespace vantor
