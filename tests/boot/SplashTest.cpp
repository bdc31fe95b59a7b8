/*
 * Checks that the splash view fades its pictures one after another over the whole canvas while the
 * boot goes on beneath, and that it then closes and frees what it loaded. Pictures are written
 * into the packaged folder before the launch, and time is moved on by hand so that each fade is
 * met at a known moment. Without a usable picture or layout the view has to close within a frame
 * and let the boot reach play.
 */
#include "boot/splash/SplashModule.h"
#include "core/GameStateMachine.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/Texture.h"
#include "resources/assets/AssetManager.h"
#include "support/ClientWithViews.h"
#include "support/TestBundles.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

using namespace engine;

class SplashTest : public testing::Test, public test::ClientWithViews {
protected:
    SplashTest() : ClientWithViews(2400, 1080) { Config["Splash"] = "1"; }

    // A failed ASSERT leaves only this helper, not the test that called it.
    void LaunchToSplash() {
        Launch();
        ASSERT_TRUE(StepUntil([&] { return mView.IsOpen(); }));
    }

    // One frame is all that the view gets to notice that it has nothing to show.
    void ExpectToCloseAtOnce() {
        LaunchToSplash();
        Step();
        EXPECT_FALSE(mView.IsOpen());
        EXPECT_TRUE(StepUntil([] { return GameStateMachine::Instance().isPlayState; }));
    }

    SplashView& mView = SplashModule::Instance().View;
};

// Of the four pictures asked for, the second is absent and passed over silently, and the third
// cannot be read and is logged once. Only the first and the fourth are shown.
TEST_F(SplashTest, FadesEachReadablePictureOverTheWholeCanvasAndThenFreesThem) {
    Config["Splash"] = "4";
    App.Write("packaged/splash/1.png", MakePng(40, 30));
    App.Write("packaged/splash/3.png", "no picture");
    App.Write("packaged/splash/4.png", MakePng(3000, 20));
    LaunchToSplash();
    EXPECT_EQ(Logged.Count("SplashView::LoadTextures(): "), 1);
    EXPECT_TRUE(Logged.Has("/splash/3.png: not a PNG or JPEG picture"));

    const Ref<Image> image = FindRect("img_fg").GetComponent<Image>();
    EXPECT_EQ(image->GetCanvas()->GetSortingOrder(), 1);
    std::vector<Ref<Texture>> shown;
    // A picture takes about three seconds: opaque after 1.5, and almost gone 1.45 later.
    for (const int width : {40, 3000}) {
        Step(1, 1.5f);
        shown.emplace_back(image->GetMainTexture());
        EXPECT_EQ(shown.back()->GetWidth(), width);
        EXPECT_EQ(image->GetColor().a, 1);
        const Vec2 size = image->GetRectTransform().GetSize() * Vec2(image->GetTransform().GetLocalScale());
        // The canvas is 750 high, and 2400 / 1080 * 750 = 1666.67 wide. Both pictures fill it, so
        // neither keeps its own proportions.
        EXPECT_LT(glm::distance(size, Vec2(1666.67f, 750)), 0.1f);
        Step(1, 1.45f);
        EXPECT_LT(image->GetColor().a, 0.1f);
    }
    EXPECT_TRUE(GameStateMachine::Instance().IsIn(GameStateID::Init)) << "the boot goes on beneath it";
    // The rounds took 5.9 seconds; these 0.4 carry the view past the end of the second picture.
    Step(2, 0.2f);
    EXPECT_FALSE(mView.IsOpen() || image || shown[0] || shown[1]);

    ASSERT_TRUE(StepUntil([] { return GameStateMachine::Instance().isPlayState; }));
    test::FinishAssetTasks(*this);
    // Only the splash layout is released; the bundle it came from is still in use.
    EXPECT_FALSE(AssetManager::Instance().GetAssetObj(kInitialBundleName, SplashView::kLayoutName));
    EXPECT_TRUE(SceneObject::Find("tipsLabel")) << "the loading view shares its bundle";
}

TEST_F(SplashTest, ClosesAtOnceWithoutAPicture) {
    ExpectToCloseAtOnce();
}

TEST_F(SplashTest, ClosesAtOnceWithoutItsLayout) {
    App.Write("packaged/splash/1.png", MakePng(4, 4));
    // The picture is readable here, so the template without content is all that stands in the way.
    test::WriteBundle(*this, kInitialBundleName, {{"ui_splash_view_desc.json", R"({"type": "UITemplateDesc"})"}});
    ExpectToCloseAtOnce();
}

} // namespace
} // namespace vantor
