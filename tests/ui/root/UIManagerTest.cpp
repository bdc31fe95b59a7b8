/*
 * Starts the UI manager on several screen sizes and checks the canvas it builds, the layouts it
 * loads and the helpers that place nodes on it. The manager is a singleton, so the tests go
 * through one reference and start it after choosing a screen. The loading screen test then steps
 * frames to see which of them react to a turned screen.
 */
#include "ui/root/UIManager.h"

#include "core/GameStateMachine.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/render/Texture2D.h"
#include "engine/world/Screen.h"
#include "resources/descriptors/UITemplateDesc.h"
#include "support/CanvasBuilder.h"
#include "support/TestBundles.h"
#include "ui/root/AdaptationMgr.h"
#include "ui/root/LoadingUI.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

using namespace engine;
using namespace test;

struct UIManagerTest : testing::Test, TestEngine {
    // The size is set first because Start chooses the match from the screen it finds.
    RectTransform& StartOn(int width, int height) {
        Screen::SetSize(width, height);
        mManager.Start();
        return *mManager.GetUIRoot();
    }

    float GetMatch() const { return mManager.GetUIRoot()->GetComponent<CanvasScaler>()->GetMatchWidthOrHeight(); }

    UIManager& mManager = UIManager::Instance();
};

// The design is 1334 by 750. A wider screen keeps the height, so 2400 by 1080 gives 750 * 2400 /
// 1080 = 1666.67 across. A narrower one keeps the width, so 1024 by 768 gives 1334 * 768 / 1024 =
// 1000.5 upwards. The factor is 750 over the canvas height.
TEST_F(UIManagerTest, TheDesignSizeFitsEveryScreen) {
    const struct {
        int width, height;
        float match, factor;
        Vec2 size;
    } screens[] = {{2400, 1080, 1, 1, {1666.67f, 750}}, {1024, 768, 0, 0.7496f, {1334, 1000.5f}}};
    for (const auto& screen : screens) {
        const RectTransform& root = StartOn(screen.width, screen.height);
        Vec2 size;
        mManager.GetFullScreenUISize(size.x, size.y);
        EXPECT_EQ(GetMatch(), screen.match);
        EXPECT_NEAR(mManager.GetUIScaleFactor(), screen.factor, 1e-4);
        EXPECT_LT(glm::distance(size, screen.size), 0.01f);
        EXPECT_LT(glm::distance(root.GetSize(), screen.size), 0.01f);
        // The world scale cancels the canvas height, so the root is 7.5 world units high on both
        // screens: 750 * 0.01 and 1000.5 * 0.007496.
        EXPECT_NEAR(root.GetWorldScale().x * 100, screen.factor, 1e-4);
        // The root goes before the next pass, which calls Start again on the same manager.
        DestroyNow(root.GetSceneObject());
    }
}

TEST_F(UIManagerTest, ALayoutComesOnlyFromALoadedDescriptorAndItsCanvasSortsByItself) {
    const RectTransform& root = StartOn(1334, 750);
    WriteBundle(*this, "view.ab",
                {{"tree.json", R"({"type": "SceneObject", "components": [{"type": "Canvas"}, {"type": "RectTransform",
                     "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}]})"},
                 {"desc.json", R"({"type": "UITemplateDesc", "mUITemplate": "tree"})"}});
    UITemplateDesc* desc = nullptr;
    // The bundle exists on disk, yet CreateLayout loads nothing itself and returns null until the
    // descriptor is in memory.
    EXPECT_EQ(mManager.CreateLayout("view.ab", "desc", desc), nullptr);

    const auto& loaded = LoadAsset<UITemplateDesc>(*this, "view.ab", "desc");
    Transform* view = mManager.CreateLayout("view.ab", "desc", desc);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(desc, &loaded);
    mManager.AddToUIRoot(*view);
    Step();
    // The tree's anchors span its parent with no size delta, so the view must match the root
    // exactly.
    EXPECT_EQ(WorldRectOf(*Cast<RectTransform>(view)), WorldRectOf(root));
    // The tree says nothing of sorting, so the flag was set on the way to the root.
    EXPECT_TRUE(view->GetComponent<Canvas>()->GetOverrideSorting());
}

TEST_F(UIManagerTest, NodesAreAlignedToTheCanvasOrToAParent) {
    RectTransform& root = StartOn(1334, 750);
    EXPECT_EQ(GetMatch(), 1);
    EXPECT_TRUE(Logged.Has("====== canvas_width=1334,canvas_height=750,panelWidth=1334,panelHeight=750"));
    const AdaptationMgr& adaptation = AdaptationMgr::Instance();
    RectTransform& node = AddRect(root, {0, 0, 200, 40});

    // Places count from the upper left corner with y upwards. The lower centre is x = 1334 / 2 =
    // 667 and y = -(750 - 20) + 22 = -708, where 20 is half the node's height and 22 the offset.
    const std::pair<AdaptationType, Vec2> places[] = {{AdaptationType::UpperLeft, {100, 2}},
                                                      {AdaptationType::LowerCenter, {667, -708}},
                                                      {AdaptationType::MiddleRight, {1234, -353}},
                                                      {AdaptationType{11}, {1234, -353}}};
    for (const auto& [type, position] : places) {
        adaptation.setAdaptationByType(type, node, nullptr, {0, 22});
        EXPECT_EQ(node.GetAnchoredPosition(), position);
    }
    adaptation.setAdaptationByType(AdaptationType::LowerRight, node, &AddRect(root, {0, 0, 400, 300}), {}, {100, 0});
    // x is 400 - 50, as for a width of 100 and not the node's own 200. y is -(300 - 20), from its
    // own height of 40.
    EXPECT_EQ(node.GetAnchoredPosition(), Vec2(350, -280));
    adaptation.setAdaptationByType(AdaptationType::AllScreenSize, node, nullptr);
    EXPECT_EQ(node.GetSize(), root.GetSize());
    EXPECT_EQ(node.GetLocalPosition(), Vec3(-667, 375, 0));
}

TEST_F(UIManagerTest, ALoadingScreenFollowsATurningPhoneUntilTheGamePlays) {
    Image& background = AddImage(StartOn(1080, 2400), {});
    background.SetSprite(&Create<Sprite>(Create<Texture2D>(100, 100)));
    AddTo<LoadingUI>(background).SetBG(&background.GetTransform());
    Step();

    Screen::SetSize(2400, 1080);
    // The first frame after the turn corrects the match and has the picture at scale 1. The next
    // one fits it: 1666.67 / 100 = 16.667.
    Step();
    EXPECT_EQ(GetMatch(), 1);
    EXPECT_EQ(background.GetTransform().GetLocalScale().x, 1);
    Step();
    EXPECT_NEAR(background.GetTransform().GetLocalScale().y, 16.667f, 0.001f);

    GameStateMachine::Instance().isPlayState = true;
    Screen::SetSize(1080, 2400);
    Step(2);
    // Upright again, the screen would call for a match of 0, but in the play state the old one
    // stays.
    EXPECT_EQ(GetMatch(), 1);
}

} // namespace
} // namespace vantor
