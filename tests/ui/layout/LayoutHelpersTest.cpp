/*
 * Checks the small layout components one at a time on an overlay canvas: packing, capped sizes,
 * mask limits, sprite animation and sprite quads. Each test builds its objects, triggers the
 * component by a call, a change of parent or a step, and compares the exact numbers it leaves
 * behind. Nothing is drawn to pixels here, so results are read from transforms, property blocks
 * and meshes.
 */
#include "engine/canvas/graphics/Mask.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "support/CanvasBuilder.h"
#include "support/TestAtlas.h"
#include "ui/layout/ChildFillRect.h"
#include "ui/layout/MeshSpriteFixer.h"
#include "ui/layout/SpriteAnimation.h"
#include "ui/layout/UIEffectController.h"
#include "ui/layout/UILayoutElement.h"
#include "ui/layout/UIRectMaskController.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

using namespace engine;
using namespace test;

struct LayoutHelpersTest : testing::Test, TestEngine {
    RectTransform& mRoot = AddOverlayCanvas();
};

// A child of 24 by 32 has a diagonal of 40 and takes a square of that size, with 2 between
// squares. Middles thus lie at 20 and 62. A third square in the column would reach 124, past the
// height of 100, so it starts a column at x = 62.
TEST_F(LayoutHelpersTest, ChildrenArePackedIntoColumnsByTheirDiagonals) {
    auto& packer = AddWidget<ChildFillRect>(mRoot, {0, 0, 5, 100});
    std::vector<RectTransform*> children;
    for (int i = 0; i < 3; ++i)
        children.push_back(&AddRect(packer.GetTransform(), {0, 0, 24, 32}));
    packer.FillAllChild();

    EXPECT_EQ(children[1]->GetAnchoredPosition(), Vec2(20, 62));
    EXPECT_EQ(children[2]->GetAnchoredPosition(), Vec2(62, 20));
    EXPECT_EQ(packer.GetRectTransform().GetSizeDelta(), Vec2(92, 100));
}

// Both elements sit on one object. Without a cap the first answers -1, which is no preference.
// With a cap of 50 it takes the smaller of the cap and the neighbour's need: 50 of 80 across, 30
// of 30 upwards.
TEST_F(LayoutHelpersTest, ACappedElementPrefersWhatItsNeighboursNeedUpToItsCap) {
    auto& capped = AddWidget<UILayoutElement>(mRoot, {});
    auto& other = AddTo<UILayoutElement>(capped);
    other.SetSizes(kAxisX, {80});
    other.SetSizes(kAxisY, {30});
    EXPECT_EQ(capped.GetLayoutSizes(kAxisX).preferred, -1);

    // The neighbour is capped in height too, so on that axis each element is the other's neighbour
    // and the question must still end in 30.
    capped.maxWidth = capped.maxHeight = other.maxHeight = 50;
    EXPECT_EQ(capped.GetLayoutSizes(kAxisX).preferred, 50);
    EXPECT_EQ(capped.GetLayoutSizes(kAxisY).preferred, 30);
}

TEST_F(LayoutHelpersTest, ClippersHandTheNearestMaskOfTheirKindToTheirRenderers) {
    SceneObject& effect = SceneObject::Create("effect");
    auto& renderer = SceneObject::Create("hidden", &effect.GetTransform()).AddComponent<MeshRenderer>();
    // The renderer is inactive, so the clippers have to reach hidden children as well.
    renderer.GetSceneObject().SetActive(false);
    auto& stencilClipper = effect.AddComponent<UIEffectController>();
    auto& rectClipper = effect.AddComponent<UIRectMaskController>();
    const PropertyBlock& block = renderer.GetPropertyBlock();
    const auto limits = [&] {
        return Vec4(block.GetFloat("_MinX"), block.GetFloat("_MinY"), block.GetFloat("_MaxX"), block.GetFloat("_MaxY"));
    };

    // With no mask above, both clippers write the wide default of -10 to 10.
    stencilClipper.ChangeMaterialMask();
    rectClipper.ChangeMaterialMask();
    EXPECT_EQ(limits(), Vec4(-10, -10, 10, 10));
    EXPECT_EQ(block.GetVector("_ClipRect"), Vec4(-10, -10, 10, 10));

    auto& rectMask = AddWidget<RectMask>(mRoot, {10, 20, 100, 100});
    // The new parent alone refreshes the stencil clipper, whose limits are the Mask's corners: 10
    // + 1 and 20 + 2, then 30 and 40 further. The rect clipper keeps its old values until
    // ChangeMaterialMask is called.
    effect.GetTransform().SetParent(&AddWidget<Mask>(rectMask.GetTransform(), {1, 2, 30, 40}).GetTransform());
    EXPECT_EQ(limits(), Vec4(11, 22, 41, 62));
    EXPECT_EQ(block.GetVector("_ClipRect"), Vec4(-10, -10, 10, 10));
    rectClipper.ChangeMaterialMask();
    EXPECT_EQ(block.GetVector("_ClipRect"), Vec4(10, 20, 110, 120));
}

TEST_F(LayoutHelpersTest, ASpriteAnimationLoopsAtItsRateAndSurvivesEmptyOnes) {
    Image& image = AddImage(mRoot, {});
    auto& player = AddTo<SpriteAnimation>(image);
    // The second animation stays empty, to be played below.
    player.animations.resize(2);
    for (const char* name : {"0", "1", "2"})
        player.animations[0].list.emplace_back(Create<Sprite>())->SetName(name);
    player.SetFramePerSecond(10);

    std::string shown;
    const auto watch = [&](int tenths) {
        for (int i = 0; i < tenths; ++i) {
            Step(5);
            shown += image.GetSprite()->GetName();
        }
    };
    // The reads trace as 1201 while looping, 2 after the unknown index 7, 2 on the empty
    // animation, 2 while stopped, 1 after resuming and 1 again at a rate of 0.
    watch(4);
    player.Play(7);
    watch(1);
    player.Play(1);
    watch(1);
    player.Play(0);
    player.SetStop(true);
    watch(1);
    player.SetStop(false);
    watch(1);
    // The result is the sprite count times the rate, 3 * 10, and index 2 lies past the two
    // animations.
    EXPECT_EQ(player.GetAnimTime(0), 30);
    EXPECT_EQ(player.GetAnimTime(2), 0);
    player.SetFramePerSecond(0);
    watch(1);
    EXPECT_EQ(shown, "120122211");
}

TEST_F(LayoutHelpersTest, ASpriteQuadTakesTheSizeAndThePlaceOfALoadedSprite) {
    WriteAtlas(*this, "icons.ab");
    auto& quad = SceneObject::Create("quad").AddComponent<MeshSpriteFixer>();
    const Ref<Mesh> mesh = quad.GetComponent<MeshRenderer>()->GetMesh();
    // The bundle is written but not loaded, so the call leaves the unit quad as it was.
    quad.SetSprite("icons.ab", "right", 100, 0.25f);
    EXPECT_EQ(mesh->GetBounds().Size(), Vec3(1, 1, 0));

    TryLoadAsset(*this, "icons.ab", "ui_atlas_desc");
    quad.SetSprite("icons.ab", "right", 100, 0.25f);
    ASSERT_EQ(mesh->GetVertices().size(), 4u);
    // The quad is 4 by 2 and centred across. The 0.25 puts the origin a quarter of the way up, so
    // y runs from -0.5 to 1.5.
    EXPECT_EQ(mesh->GetVertices()[0].position, Vec3(-2, -0.5f, 0));
    EXPECT_EQ(mesh->GetVertices()[0].uv, Vec2(0.5f, 0.5f));
    EXPECT_EQ(mesh->GetVertices()[2].position, Vec3(2, 1.5f, 0));
    DestroyNow(quad);
    EXPECT_FALSE(mesh);
}

} // namespace
} // namespace vantor
