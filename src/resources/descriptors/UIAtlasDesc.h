#pragma once

#include "base/StringMap.h"
#include "engine/canvas/graphics/Sprite.h"
#include "engine/render/Texture.h"

#include <vector>

namespace vantor {

/// One frame animation of an atlas.
struct UIAnimationInfo {
    std::string mAniName;
    std::vector<engine::Ref<engine::Sprite>> mSpriteList;

    void ListFields(engine::FieldVisitor& fields);
};

/// The sprites, textures and frame animations of one atlas bundle, by name. The lookups are made at first use, so the
/// lists must be complete by then.
class UIAtlasDesc : public engine::Asset {
public:
    using Sprites = std::vector<engine::Ref<engine::Sprite>>;

    /// What an atlas bundle calls its descriptor.
    static constexpr std::string_view kAssetName = "ui_atlas_desc";

    Sprites mSpriteList;
    /// The main texture first. One named N + "_alpha" holds the opacity of the one named N.
    std::vector<engine::Ref<engine::Texture>> mTextureList;
    std::vector<UIAnimationInfo> mAnimationInfoList;

    void CheckInit();
    void AnimationInfoListToSpritesDict();

    // Each is null if there is no such thing.
    engine::Sprite* GetSprite(std::string_view name);
    engine::Texture* GetTexture(std::string_view name) const;
    engine::Texture* GetMainTexture() const { return mTextureList.empty() ? nullptr : mTextureList[0].Get(); }
    /// By the name of the texture that it goes with.
    engine::Texture* GetAlphaTexture(std::string_view name);
    const Sprites* GetAnimationSprites(std::string_view aniName);

    void ListFields(engine::FieldVisitor& fields) override;

private:
    bool mInitialized = false;
    NameMap<engine::Ref<engine::Sprite>> mSpriteMap;
    NameMap<engine::Ref<engine::Texture>> mAlphaTextureMap;
    NameMap<Sprites> mAnimationSpritesMap;
};

} // namespace vantor
