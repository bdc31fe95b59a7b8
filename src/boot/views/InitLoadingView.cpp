#include "boot/views/InitLoadingView.h"

#include "core/config/GameConfig.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "resources/assets/AssetManager.h"
#include "resources/descriptors/ParticleTemplateDesc.h"
#include "ui/root/AdaptationMgr.h"
#include "ui/root/LoadingUI.h"
#include "ui/root/UIManager.h"

#include <fmt/core.h>

#include <ctime>

namespace vantor {

using namespace engine;

namespace {

/// Where the effect stands, from the pivot of the bar's background, while the bar is empty.
const Vec3 kEffectOffset(-273, 323, 0);
constexpr float kBottomMargin = 22.3f;
constexpr std::string_view kBarParts[] = {"slider", "sliderBg", "progressLabel"};

/// A build for a store's review, which must not look as if it were downloading anything.
bool IsAuditMode() {
    return GameConfig::GetClientConfig("ShenheHideSlider") == "1";
}

bool IsReviewState(std::string_view state) {
    return GameConfig::GetServerConfig("shenhe") == state;
}

} // namespace

void InitLoadingView::OpenView() {
    if (!Open() || !GetRoot())
        return;
    InitUI();
    SetLoadingText(mLoadingText);
    SetVisible("bgGray", false);
    ShowPicture();
    if (auto* bottom = Find<RectTransform>("bottom"))
        AdaptationMgr::Instance().setAdaptationByType(AdaptationType::LowerCenter, *bottom, nullptr,
                                                      {0, kBottomMargin});
}

void InitLoadingView::CloseView() {
    if (!Close())
        return;
    if (mSprite)
        Destroy(*mSprite);
    AssetManager::Instance().UnLoadUnuseAsset();
}

void InitLoadingView::InitUI() {
    if (auto* background = Find<Image>("bg")) {
        background->SetType(ImageType::Filled);
        background->SetFillMethod(FillMethod::Horizontal);
        background->SetFillOrigin(0);
        background->SetFillAmount(1);
    }
    for (const std::string_view part : {"slider", "sliderBg"})
        if (auto* image = Find<Image>(part))
            image->SetType(ImageType::Sliced);

    const auto* track = Find<RectTransform>("sliderBg");
    mFullBarSize.x = track ? track->GetSize().x : 0;
    if (auto* bar = Find<RectTransform>("slider")) {
        // It is authored around its middle, and is to grow from its left edge.
        mFullBarSize.y = bar->GetSize().y;
        bar->SetPivot({0, 0.5f});
        bar->SetAnchoredPosition(bar->GetAnchoredPosition() - Vec2(bar->GetSize().x / 2, 0));
    }
    AddEffect();
}

void InitLoadingView::AddEffect() {
    Transform* track = GetUIObj("sliderBg");
    auto* desc = AssetManager::Instance().GetAssetObjWithType<ParticleTemplateDesc>(kEffectBundle, kEffectDesc);
    mLoadingEffTrans = track && desc ? desc->CreateObj() : nullptr;
    if (!mLoadingEffTrans)
        return;
    mLoadingEffTrans->SetParent(track, false);
    mLoadingEffTrans->SetLocalPosition(kEffectOffset);
    mLoadingEffTrans->SetLocalScale(Vec3(1));
}

void InitLoadingView::ShowPicture() {
    AssetManager& assets = AssetManager::Instance();
    if (!mTex2D)
        mTex2D = assets.GetAssetObjWithType<Texture2D>(GetPictureBundleName(), GetPictureName());
    auto* image = Find<Image>("bg");
    if (!image)
        return;
    if (mTex2D) {
        mSprite = Create<Sprite>(*mTex2D, Rect(), Vec2(0));
        image->SetSprite(mSprite.Get());
        image->SetMaterial(assets.GetAssetObjWithType<Material>("default.ab", "mat_ui_default"));
        image->SetNativeSize();
    }

    const RectTransform* canvas = UIManager::Instance().GetUIRoot();
    if (!canvas || !image->GetSprite())
        return;
    // Centred across the canvas and hanging from its top, so that what does not fit is lost at the bottom.
    const float scale = LoadingUI::GetCoveringScale(*image);
    const float height = image->GetSprite()->GetRect().Size().y * scale;
    image->GetTransform().SetLocalScale({scale, scale, 1});
    image->GetTransform().SetLocalPosition({canvas->GetSize().x / 2, -height / 2, 0});
}

void InitLoadingView::SetLoadingText(std::string_view text) {
    mLoadingText = text;
    const bool showsBar = !IsAuditMode() || IsReviewState("0");
    for (const std::string_view part : kBarParts)
        SetVisible(part, showsBar);
    SetText("tipsLabel", mLoadingText);
}

void InitLoadingView::SetLoadingPercent(float share) {
    if (!GetRoot())
        return;
    if (!(share <= 1))
        share = 1;
    const float width = share * mFullBarSize.x;
    if (auto* bar = Find<RectTransform>("slider"))
        bar->SetSizeDelta({width, mFullBarSize.y});
    if (mLoadingEffTrans)
        mLoadingEffTrans->SetLocalPosition(kEffectOffset + Vec3(width, 0, 0));
    SetText("progressLabel", fmt::format("{}%", RoundToInt(share * 100)));

    if (IsAuditMode() && IsReviewState("1"))
        SetText("tipsLabel", mLoadingText + std::string(std::time(nullptr) % 3 + 1, '.'));
}

std::string InitLoadingView::GetPictureName() const {
    return fmt::format("loading{}", mPicIndex);
}

std::string InitLoadingView::GetPictureBundleName() const {
    return fmt::format("outpic/{}.ab", GetPictureName());
}

void InitLoadingView::SetVisible(std::string_view child, bool visible) const {
    if (const Transform* transform = GetUIObj(child))
        transform->GetSceneObject().SetActive(visible);
}

} // namespace vantor
