/*
 * Drives the views shown during the boot, namely the loading view, message boxes, address view and
 * debug console, and checks what the player would see. The tests find scene objects by name and
 * read their text, size and position, while scripts or the InitModule singleton change the views.
 * Assets are released by tasks that take further frames, so tests that check a release call
 * FinishAssetTasks first. Bundles and settings have to be written before the client is launched.
 */
#include "boot/views/InitModule.h"
#include "core/BuildSettings.h"
#include "core/GameStateMachine.h"
#include "core/config/GameConfig.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/Texture.h"
#include "resources/assets/AssetManager.h"
#include "support/ClientWithViews.h"
#include "support/TestBundles.h"
#include "support/TestSounds.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

using namespace engine;

class BootViewsTest : public testing::Test, public test::ClientWithViews {
protected:
    using ClientWithViews::ClientWithViews;
    using TestClient::Run;

    // The view belongs to the InitModule singleton; this is only a reference, bound after the base
    // classes are built.
    InitLoadingView& mView = InitModule::Instance().GInitLoadingView;
};

// The full bar is 546 wide, so a share of 0.625 gives 341.25. Labels round a half to the even
// number: 62.5 becomes 62% and 37.5 becomes 38%. Shares above 1 and NaN show a full bar, but a
// negative share is not raised to 0.
TEST_F(BootViewsTest, TheBarGrowsFromItsLeftEdgeWithTheEffectAtItsTip) {
    Boot();
    const struct {
        float share, width;
        const char* label;
    } cases[] = {{0, 0, "0%"},        {0.625f, 341.25f, "62%"}, {0.375f, 204.75f, "38%"},
                 {1.5f, 546, "100%"}, {NAN, 546, "100%"},       {-0.25f, -136.5f, "-25%"}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.share);
        mView.SetLoadingPercent(expected.share);
        const RectTransform& bar = FindRect("slider");
        EXPECT_EQ(bar.GetSize(), Vec2(expected.width, 20));
        // Whatever the width, the left edge stays at -273, half of the full width left of the
        // middle.
        EXPECT_EQ(bar.GetLocalPosition().x + bar.GetRect().x, -273);
        EXPECT_EQ(TextOf("progressLabel"), expected.label);
        const Transform& effect = FindRect("sliderBg").GetChild(0);
        // The effect moves with the right end: at 0.625 it stands at 341.25 - 273 = 68.25.
        EXPECT_EQ(effect.GetLocalPosition(), Vec3(expected.width - 273, 323, 0));
        EXPECT_EQ(effect.GetLocalScale(), Vec3(1));
    }
    EXPECT_FALSE(SceneObject::Find("bgGray"));

    // In Lua 0 / 0 is NaN, so a script gets the same full bar as the C++ call.
    Run("VantorClient.InitModule.GetInstance():SetLoadingPercent(0 / 0)");
    EXPECT_EQ(TextOf("progressLabel"), "100%");
}

// Preload gives a total of 40, so the polls 10, 25 and 40 show as 25%, 62% and 100%.
TEST_F(BootViewsTest, ShowsEachStepOfLoadingTheScripts) {
    WriteScript("main", R"(
        local counts = {10, 25, 40}
        return {Preload = function() return 40 end, UpdatePreload = function() return table.remove(counts, 1) end}
    )");
    // Stops as soon as the view is there, unlike Boot(), so that the first text can still be
    // recorded.
    LaunchToLoadingView();
    std::vector<std::string> shown;
    ASSERT_TRUE(StepUntil([&] {
        const std::string line = TextOf("tipsLabel") + TextOf("progressLabel");
        // Keeps a line only when it differs from the last one. The test for empty must come first,
        // since back() needs an element.
        if (shown.empty() || shown.back() != line)
            shown.push_back(line);
        // Checked after the line is taken, so the last frame before play is recorded as well.
        return GameStateMachine::Instance().isPlayState;
    }));
    EXPECT_EQ(shown.front(), "首次进入游戏，正在初始化资源，请耐心等候...0%");
    EXPECT_THAT(std::vector(shown.end() - 5, shown.end()),
                testing::ElementsAre("正在读取游戏配置100%", "正在加载游戏资源0%", "正在加载游戏资源25%",
                                     "正在加载游戏资源62%", "正在加载游戏资源100%"));
}

// A Ref tests false once its object is destroyed, which is how the test sees that closing the view
// removed the image and its sprite.
TEST_F(BootViewsTest, ReopensWithTheSamePictureAndTheTextGivenMeanwhile) {
    Boot();
    const Ref<Image> first = FindRect("bg").GetComponent<Image>();
    const Ref<Sprite> sprite = first->GetSprite();
    const Ref<Texture> picture = first->GetMainTexture();
    Run("module = VantorClient.InitModule.GetInstance() module:CloseLoadingView()");
    // The view is closed at this point; the text has to be kept and shown when it opens again.
    Run("module:SetLoadingText('later') module:SetLoadingPercent(0.5)");
    test::FinishAssetTasks(*this);
    EXPECT_FALSE(first || sprite);

    // Opening twice must still leave a single view under the root.
    Run("module:OpenView() module:OpenView()");
    EXPECT_EQ(SceneObject::Find("_UIRoot")->GetTransform().GetChildCount(), 1);
    EXPECT_EQ(TextOf("tipsLabel"), "later");
    // Compares addresses: the reopened view shows the very same texture object, not an equal copy.
    EXPECT_EQ(FindRect("bg").GetComponent<Image>()->GetMainTexture(), &*picture);
}

// With the setting on, the server's state decides: "0" shows the bar, "1" hides it and adds one to
// three dots to the text, and "2" hides it and leaves the text plain.
TEST_F(BootViewsTest, AReviewBuildHidesTheBarAndShowsDots) {
    Config["ShenheHideSlider"] = "1";
    Boot();
    const struct {
        const char* state;
        bool showsBar;
        const char* tips;
    } cases[] = {{"0", true, "wait"}, {"1", false, R"(wait\.{1,3})"}, {"2", false, "wait"}};
    for (const auto& expected : cases) {
        // Changed while the view is open, so the view has to go by the current state each time it
        // is updated.
        GameConfig::SetServerConfig("shenhe", expected.state);
        mView.SetLoadingText("wait");
        mView.SetLoadingPercent(0.1f);
        mView.SetLoadingPercent(0.2f);
        // A hidden part is not found by name, so a null result stands for hidden.
        for (const char* part : {"slider", "sliderBg", "progressLabel"})
            EXPECT_EQ(SceneObject::Find(part) != nullptr, expected.showsBar) << expected.state << part;
        EXPECT_THAT(TextOf("tipsLabel"), testing::MatchesRegex(expected.tips));
    }
}

TEST_F(BootViewsTest, TheMessageBoxOfAFailedRequestTriesAgainWhenClicked) {
    Config["GameMode"] = "";
    Config["ServerUrl"] = "http://127.0.0.1:1/"; // Where nothing listens
    Launch();
    ASSERT_TRUE(StepUntil([] { return SceneObject::Find("btnConfirm"); }));
    EXPECT_EQ(TextOf("titleLabel"), "提 示");
    EXPECT_THAT(TextOf("tipLabel"), testing::Not(testing::IsEmpty()));

    // Held as a Ref so that the check after the click can see the button destroyed along with its
    // box.
    const Ref<RectTransform> button = FindRect("btnConfirm");
    ClickOn(*button);
    EXPECT_FALSE(button);
    // One entry from the launch and one from the click.
    EXPECT_EQ(Logged.Count("GetServerInfoState Enter!"), 2);
}

// Each callback closes the box of its own loop round and then still calls the closed box. The full
// collection comes while both boxes are open, so the callbacks have to survive although the script
// keeps no variable for them.
TEST_F(BootViewsTest, EachMessageBoxIsClosedByItsOwnButton) {
    Boot();
    Run(R"(
        for _, name in ipairs{"first", "second"} do
            local box = VantorClient.InitModule.GetInstance():ShowMsgBox()
            box:SetContent(name)
            box:SetOkCallBack(function() box:CloseView() box:SetTitle("ignored") end)
        end
        collectgarbage()
    )");
    ClickOn(FindRect("btnConfirm")); // The newer box lies on top.
    EXPECT_EQ(TextOf("tipLabel"), "first");
    ClickOn(FindRect("btnConfirm"));
    EXPECT_FALSE(SceneObject::Find("tipLabel"));
}

// Nothing is typed here: the callback receives the text that the field already holds when the
// button is clicked.
TEST_F(BootViewsTest, TheAddressViewReportsWhatIsTyped) {
    Boot();
    std::string address;
    InitModule::Instance().GInitView.OpenView([&](const std::string& text) { address = text; });
    ClickOn(FindRect("start_btn"));
    EXPECT_EQ(address, "10.0.0.7");
}

// The default bundle supplies the sprite named "empty", which has to outlive the unloading, as
// does the loading view's effect.
TEST_F(BootViewsTest, UnloadingReleasesTheViewsAssetsAndKeepsTheDefaults) {
    Config["InitPlayMusicName"] = "theme";
    test::WriteBundle(*this, "audio/music.ab", {{"theme.wav", test::MakeWav(1)}});
    test::WriteBundle(*this, "default.ab",
                      {{"empty.json", R"({"type": "Sprite"})"},
                       {"ui_atlas_desc.json", R"({"type": "UIAtlasDesc", "mSpriteList": ["empty"]})"}});
    Boot();
    AssetManager& assets = AssetManager::Instance();
    bool success = false;
    EXPECT_EQ(assets.GetFinishRequest(success), 0);
    const auto* music = SceneObject::Find("init_audio_root/audio_item")->GetComponent<AudioSource>();
    EXPECT_TRUE(music->IsPlaying() && music->IsLooping());

    // The view is closed before its resources are unloaded. UnloadInitRes is called twice, because
    // a repeated call must not release anything a second time.
    Run(R"(
        local module = VantorClient.InitModule.GetInstance()
        module:CloseLoadingView() module:UnloadInitRes() module:UnloadInitMusicRes() module:UnloadInitRes()
    )");
    // The releases finish in later frames, so looking for the assets before this could still find
    // them.
    test::FinishAssetTasks(*this);
    EXPECT_FALSE(assets.GetAssetObj("ui/ui_initial.ab", "initloadingpanel_desc"));
    EXPECT_FALSE(assets.GetAssetObj("ui/smallalertpanel.ab", "smallalertPanel_desc"));
    EXPECT_FALSE(assets.GetAssetObj(mView.GetPictureBundleName(), mView.GetPictureName()));
    EXPECT_FALSE(assets.GetAssetObj("audio/music.ab", "theme"));
    EXPECT_TRUE(assets.GetAssetObj(InitLoadingView::kEffectBundle, InitLoadingView::kEffectDesc));
    EXPECT_EQ(GameConfig::DefaultSprite->GetName(), "empty");

    // Reloading the scripts now has a view without content.
    GameStateMachine::Instance().ChangeState(GameStateID::Loading);
    EXPECT_TRUE(StepUntil([] { return GameStateMachine::Instance().IsIn(GameStateID::Playing); }));
}

class DebugConsoleTest : public BootViewsTest, public testing::WithParamInterface<bool> {};

TEST_P(DebugConsoleTest, OpensOnlyWithTheAccessCode) {
    // One round configures the code built into the client and the other a wrong one; the tagged
    // object may appear only in the first.
    Config["DebugConsole"] = GetParam() ? BuildSettings::DebugConsoleCode : "guess";
    test::WriteBundle(*this, "debug_console.ab", {{"DebugConsole.json", R"({"type": "SceneObject", "tag": "tool"})"}});
    Boot();
    EXPECT_EQ(SceneObject::FindWithTag("tool") != nullptr, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Codes, DebugConsoleTest, testing::Bool());

class LoadingViewFitTest : public testing::TestWithParam<std::pair<int, int>>, public test::ClientWithViews {
protected:
    // The parameter is the screen's width and height.
    LoadingViewFitTest() : ClientWithViews(GetParam().first, GetParam().second) {}
};

TEST_P(LoadingViewFitTest, ThePictureCoversTheCanvasAndTheBarSitsAtItsBottom) {
    LaunchToLoadingView();
    const RectTransform& root = FindRect("_UIRoot");
    // Gives a corner in the root's own units, measured from its middle. Index 0 is the lower left,
    // 1 the upper left and 3 the lower right.
    const auto corner = [&](std::string_view name, int index) {
        return Vec2(root.InverseTransformPoint(FindRect(name).GetWorldCorners()[index]));
    };
    const Vec2 half = root.GetSize() / 2.0f;
    // The picture is twice as wide as high, and the larger ratio is the smallest scale that covers
    // both directions. A canvas of 1334 by 750 gives max(6.67, 7.5) = 7.5, so the picture is 1500
    // by 750 and spills over at both sides.
    const float scale = std::max(half.x / 100, half.y / 50);
    EXPECT_LT(glm::distance(corner("bg", 1), Vec2(-100 * scale, half.y)), 0.1f);
    // The picture hangs from the top edge, so any excess height falls below the bottom.
    EXPECT_LT(glm::distance(corner("bg", 3), Vec2(100 * scale, half.y - 100 * scale)), 0.1f);
    EXPECT_LT(glm::distance(corner("bottom", 0), Vec2(-400, 22.3f - half.y)), 0.1f);
}

// Only the second screen is wider than two to one, so there the width decides the scale; in the
// others the height does.
INSTANTIATE_TEST_SUITE_P(Screens, LoadingViewFitTest,
                         testing::Values(std::pair(1334, 750), std::pair(2400, 1080), std::pair(1024, 768)));

} // namespace
} // namespace vantor
