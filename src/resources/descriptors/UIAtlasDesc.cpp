/*
 * Looks up an atlas's sprites, opacity textures and frame animations by name. CheckInit builds the
 * three maps together at the first such lookup, and a flag keeps it from running twice. GetTexture
 * needs none of them: it searches the texture list directly.
 */
#include "resources/descriptors/UIAtlasDesc.h"

#include "engine/world/FieldVisitor.h"

#include <utility>

namespace vantor {

using namespace engine;

namespace {

constexpr std::string_view kAlphaEnding = "_alpha";

} // namespace

void UIAnimationInfo::ListFields(FieldVisitor& fields) {
    fields("mAniName", mAniName);
    fields("mSpriteList", mSpriteList);
}

void UIAtlasDesc::CheckInit() {
    // The flag is set by the first call, so an atlas with empty lists counts as built too, and
    // additions to the sprite or texture list after that are not seen.
    if (std::exchange(mInitialized, true))
        return;
    for (const Ref<Sprite>& sprite : mSpriteList)
        if (sprite)
            mSpriteMap.emplace(sprite->GetName(), sprite);
    // The ending is cut off to form the key: "icons_alpha" is stored under "icons". Textures
    // without the ending, and null ones, stay out of this map.
    for (const Ref<Texture>& texture : mTextureList)
        if (const std::string_view name = texture ? texture->GetName() : std::string_view();
            name.ends_with(kAlphaEnding))
            mAlphaTextureMap.emplace(name.substr(0, name.size() - kAlphaEnding.size()), texture);
    AnimationInfoListToSpritesDict();
}

// Does nothing once the map has entries. Of two animations with one name the last wins, whereas
// sprites keep the first.
void UIAtlasDesc::AnimationInfoListToSpritesDict() {
    if (mAnimationSpritesMap.empty())
        for (const UIAnimationInfo& animation : mAnimationInfoList)
            mAnimationSpritesMap[animation.mAniName] = animation.mSpriteList;
}

Sprite* UIAtlasDesc::GetSprite(std::string_view name) {
    CheckInit();
    const Ref<Sprite>* sprite = FindValue(mSpriteMap, name);
    return sprite ? sprite->Get() : nullptr;
}

Texture* UIAtlasDesc::GetTexture(std::string_view name) const {
    for (const Ref<Texture>& texture : mTextureList)
        if (texture && texture->GetName() == name)
            return texture.Get();
    return nullptr;
}

Texture* UIAtlasDesc::GetAlphaTexture(std::string_view name) {
    CheckInit();
    const Ref<Texture>* texture = FindValue(mAlphaTextureMap, name);
    return texture ? texture->Get() : nullptr;
}

const UIAtlasDesc::Sprites* UIAtlasDesc::GetAnimationSprites(std::string_view aniName) {
    CheckInit();
    // Points into the map, so the caller doesn't own the list.
    return FindValue(mAnimationSpritesMap, aniName);
}

void UIAtlasDesc::ListFields(FieldVisitor& fields) {
    fields("mSpriteList", mSpriteList);
    fields("mTextureList", mTextureList);
    fields("mAnimationInfoList", mAnimationInfoList);
}

} // namespace vantor
