/*
 * Checks that sprites are found by name through an atlas descriptor, and that a layout descriptor
 * builds a view whose images take their sprites from such atlases. The atlas's descriptor has to
 * be loaded first; loading the sprite itself is not enough. What is missing gives null or is
 * passed over, and the rest still works.
 */
#include "engine/canvas/graphics/Image.h"
#include "resources/assets/AssetManager.h"
#include "resources/descriptors/UIAtlasDesc.h"
#include "resources/descriptors/UITemplateDesc.h"
#include "support/TestAtlas.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

using namespace engine;
using namespace test;

struct UIDescriptorsTest : testing::Test, TestEngine {
    UIDescriptorsTest() { WriteAtlas(*this, "icons.ab"); }

    AssetManager& mAssets = AssetManager::Instance();
};

TEST_F(UIDescriptorsTest, AnAtlasAnswersByNameOnceItsDescriptorIsLoaded) {
    LoadAsset<Sprite>(*this, "icons.ab", "right");
    EXPECT_EQ(mAssets.GetSprite("icons.ab", "right"), nullptr);

    auto& atlas = LoadAsset<UIAtlasDesc>(*this, "icons.ab", "ui_atlas_desc");
    Sprite* right = mAssets.GetSprite("icons.ab", "right");
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->GetUvRect(), (Rect{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(right->GetTexture(), atlas.GetMainTexture());
    EXPECT_EQ(mAssets.GetAlphaTexture("icons.ab", "page")->GetName(), "page_alpha");
    EXPECT_EQ(atlas.GetTexture("page_alpha"), atlas.GetAlphaTexture("page"));
    EXPECT_THAT(*atlas.GetAnimationSprites("blink"), testing::ElementsAre(right, atlas.GetSprite("left")));

    // Each kind of name is looked up apart: page is a texture, page_alpha has no alpha texture of
    // its own, and left is a sprite but no animation.
    EXPECT_EQ(atlas.GetSprite("page"), nullptr);
    EXPECT_EQ(atlas.GetAlphaTexture("page_alpha"), nullptr);
    EXPECT_EQ(atlas.GetAnimationSprites("left"), nullptr);
    EXPECT_EQ(mAssets.GetSprite("", "right"), nullptr);
}

TEST_F(UIDescriptorsTest, ALayoutDressesItsImagesFromLoadedAtlasesAndSkipsWhatIsMissing) {
    // Two of the sprite entries lead nowhere: gone names no object and bar has no Image. Both come
    // before the one for bar/icon, so stopping at either would leave the icon bare.
    WriteBundle(*this, "view.ab",
                {{"tree.json", R"({"type": "SceneObject", "children": [{"name": "bar", "children": [
                     {"name": "icon", "components": [{"type": "Image"}]}]}]})"},
                 {"desc.json", R"({"type": "UITemplateDesc", "mUITemplate": "tree", "mAtlasBundleList": ["icons.ab"],
                     "mTransformPathList": [{"transformName": "icon", "transformPath": "bar/icon"}],
                     "mSpriteInfoList": [{"transformPath": "gone", "atlasBundleName": "icons.ab", "spriteName": "left"},
                     {"transformPath": "bar", "atlasBundleName": "icons.ab", "spriteName": "left"},
                     {"transformPath": "bar/icon", "atlasBundleName": "icons.ab", "spriteName": "right"}]})"}});
    auto& desc = LoadAsset<UITemplateDesc>(*this, "view.ab", "desc");
    // Paths are known only after a view has been created, which is why the lambda calls
    // CreateUIObj before it asks for one.
    EXPECT_EQ(desc.GetTransformPath("icon"), std::nullopt);
    const auto spriteOfNewView = [&] {
        Transform* view = desc.CreateUIObj();
        return view->Find(desc.GetTransformPath("icon").value())->GetComponent<Image>()->GetSprite();
    };
    // The view is built even while its atlas is not loaded; a view created after that gets the
    // sprite.
    EXPECT_EQ(spriteOfNewView(), nullptr);

    auto& atlas = LoadAsset<UIAtlasDesc>(*this, desc.GetDependBundleList().at(0), "ui_atlas_desc");
    EXPECT_EQ(spriteOfNewView(), atlas.GetSprite("right"));
    EXPECT_EQ(Create<UITemplateDesc>().CreateUIObj(), nullptr);
}

} // namespace
} // namespace vantor
