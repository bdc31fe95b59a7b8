/*
 * Turns two stored choices, the detail tier and the role quality, into global shader state. The
 * setters publish at once and for all cameras. With mIsStartUp set, the pre-render callback
 * publishes the choices again and the post-render callback raises the globals to the best values,
 * while the stored choices stay untouched for the next frame.
 */
#include "rendering/quality/ShaderLevelCtrl.h"

#include "engine/render/RenderSettings.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/world/FieldVisitor.h"
#include "rendering/state/ShaderIds.h"
#include "resources/assets/AssetManager.h"

namespace vantor {

using namespace engine;

void ShaderLevelCtrl::SetLodLevel(int level) {
    mGlobalMaximumLOD = level;
    UpdateLodLevel();
}

void ShaderLevelCtrl::SetQuality(int quality) {
    mRoleQuality = quality;
    UpdateQuality();
}

// A tier of 400 or more publishes 0 and selects DistanceShadowMask; 300 publishes 1 and selects
// ShadowMask. The shader value and the engine mode have to change together.
void ShaderLevelCtrl::UpdateLodLevel() const {
    const bool isTop = mGlobalMaximumLOD >= kTopTier;
    ShaderGlobals::Get().maximumLod = mGlobalMaximumLOD;
    ShaderGlobals::Get().properties.SetFloat(ShaderIds::Get().shadowMaskType, isTop ? 0 : 1);
    QualitySettings::Get().shadowMaskMode = isTop ? ShadowMaskMode::DistanceShadowMask : ShadowMaskMode::ShadowMask;
}

void ShaderLevelCtrl::UpdateQuality() const {
    PublishRoleQuality(mRoleQuality);
}

void ShaderLevelCtrl::Refresh() const {
    UpdateLodLevel();
    UpdateQuality();
}

void ShaderLevelCtrl::SetMatcap(std::string_view bundle, std::string_view asset) {
    mDefaultMatcap = AssetManager::Instance().GetAssetObjWithType<Texture2D>(bundle, asset);
    ModifyParams();
}

void ShaderLevelCtrl::ModifyParams() const {
    ShaderGlobals::Get().properties.SetTexture(ShaderIds::Get().globalMatcapTex, mDefaultMatcap.Get());
}

void ShaderLevelCtrl::ListFields(FieldVisitor& fields) {
    fields("roleQuality", mRoleQuality);
    fields("globalMaximumLOD", mGlobalMaximumLOD);
    fields("defaultMatcap", mDefaultMatcap);
    fields("_isStartUp", mIsStartUp);
}

// Leaves exactly one of the three keywords on, so a number such as 0 or 7 still selects the low
// variant.
void ShaderLevelCtrl::PublishRoleQuality(int quality) {
    const ShaderIds& ids = ShaderIds::Get();
    KeywordSet& keywords = ShaderGlobals::Get().keywords;
    keywords.Set(ids.highLevel, quality == kHighQuality);
    keywords.Set(ids.midLevel, quality == 1);
    keywords.Set(ids.lowLevel, quality != kHighQuality && quality != 1);
}

// Switches only the role keywords and the detail limit for this camera. The shadow mask settings
// remain as UpdateLodLevel last left them.
void ShaderLevelCtrl::OnPreRender(Camera&) {
    if (!mIsStartUp)
        return;
    UpdateQuality();
    ShaderGlobals::Get().maximumLod = mGlobalMaximumLOD;
}

void ShaderLevelCtrl::OnPostRender(Camera&) {
    if (!mIsStartUp)
        return;
    PublishRoleQuality(kHighQuality);
    ShaderGlobals::Get().maximumLod = kTopTier;
}

} // namespace vantor
