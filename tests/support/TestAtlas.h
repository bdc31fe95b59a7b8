#pragma once

#include "base/Picture.h"
#include "support/TestBundles.h"

namespace vantor::test {

/// An atlas bundle: the 8 by 4 texture "page" with its alpha texture, the sprites "left" (2 by 4) and "right" (4 by 2),
/// and the animation "blink" of both.
inline void WriteAtlas(const TestEngine& engine, std::string_view bundleName) {
    const std::string page(AsText(EncodePng({8, 4, std::vector<Color32>(32)})));
    WriteBundle(engine, bundleName,
                {{"page.png", page},
                 {"page_alpha.png", page},
                 {"left.json", R"({"type": "Sprite", "texture": "page", "rect": [0, 0, 2, 4]})"},
                 {"right.json", R"({"type": "Sprite", "texture": "page", "rect": [4, 2, 4, 2]})"},
                 {"ui_atlas_desc.json", R"({"type": "UIAtlasDesc", "mSpriteList": ["left", null, "right", "left"],
                     "mTextureList": ["page", "page_alpha"], "mAnimationInfoList": [
                     {"mAniName": "blink", "mSpriteList": []}, {"mAniName": "blink", "mSpriteList": ["right", "left"]}]})"}});
}

} // namespace vantor::test
