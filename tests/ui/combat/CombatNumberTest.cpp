/*
 * Lays out and draws floating combat numbers in an offscreen view of 200 by 100 pixels, checking
 * their glyphs, colours, draw counts and reuse. The layout cases read glyph data straight from the
 * manager. The others call CreateFont on the component, step some frames and then look at pixels,
 * draws or the queue of finished carriers.
 */
#include "base/Error.h"
#include "support/PixelTest.h"
#include "support/TextContent.h"
#include "ui/combat/AtlasData.h"
#include "ui/combat/GpuFont2d.h"
#include "ui/combat/SkarnFontManager.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

using namespace engine;
using namespace test;
using testing::ElementsAre;
using testing::FloatEq;

constexpr int kRising = 0, kStill = 1, kNeverShown = 2;
// 20 is the id that the header's entry in the atlas carries, and -1 asks for a number without a
// header.
constexpr int kHeader = 20, kNoHeader = -1;

class CombatNumberTest : public PixelTest {
protected:
    // The member initialisers below run before this body, so the camera and the numbers already
    // exist when Start is called.
    CombatNumberTest() : PixelTest(200, 100) { Numbers.Start(); }

    /// One component of each glyph's place: 0 is x and 2 the width, which tells the glyphs apart.
    std::vector<float> LayOut(int lane, int header, int value, bool sign, int type = 0) {
        std::vector<float> values;
        for (const auto& glyph : Numbers.mgr->CreateFont({}, type, header, value, sign).datas)
            values.push_back(glyph.data[lane]);
        return values;
    }

    Camera& Eye = AddCamera();
    GpuFont2d& Numbers = AddCombatNumbers(*this);
};

// Widths spell out the text: 40 is the header, 30 the plus, 31 the minus, and digit d is 10 + d
// wide, so 1234 reads 11, 12, 13, 14.
TEST_F(CombatNumberTest, LaysOutHeaderSignAndDigits) {
    EXPECT_THAT(LayOut(2, kHeader, 1234, true), ElementsAre(40, 30, 11, 12, 13, 14));
    EXPECT_THAT(LayOut(2, kNoHeader, -56, true), ElementsAre(31, 15, 16));
    // A signed zero gives the minus glyph alone, without a digit.
    EXPECT_THAT(LayOut(2, kNoHeader, 0, true), ElementsAre(31));
    // The magnitude 2147483648 does not fit an int, so this value catches a layout that simply
    // negates it.
    EXPECT_THAT(LayOut(2, kHeader, INT_MIN, true), ElementsAre(40, 31, 12, 11, 14, 17, 14, 18, 13, 16, 14, 18));
    EXPECT_THAT(LayOut(2, kHeader, 5, true, 7), ElementsAre());

    // The row starts at -0.35 times its width less 8 per glyph: (40 + 11 + 12 - 24) * -0.35 =
    // -13.65.
    const float left = (40 + 11 + 12 - 8 * 3) * -0.35f;
    EXPECT_THAT(LayOut(0, kHeader, 12, false), ElementsAre(FloatEq(left), FloatEq(left + 25), FloatEq(left + 31)));
    EXPECT_THAT(LayOut(1, kNoHeader, 1, false), ElementsAre(-16));
}

TEST_F(CombatNumberTest, AuthoredMeasuresReplaceTheSprites) {
    auto& header = Numbers.mgr->atlasData->atlas[2];
    header = {.id = kHeader,
              .customWidthEnable = true,
              .CustomWidth = 25,
              .OffsetX = 50,
              .OffsetY = 3,
              .sprite = header.sprite};
    // The authored width of 25 replaces the sprite's 40 in the same sum: (25 + 11 - 16) * -0.35 =
    // -7.
    EXPECT_THAT(LayOut(0, kHeader, 1, false), ElementsAre(FloatEq(-7), FloatEq(28)));
    EXPECT_THAT(LayOut(1, kHeader, 1, false), ElementsAre(-3, -16));
}

TEST_F(CombatNumberTest, ShowsInPixelsWhateverTheDistanceAndFollowsItsAnimation) {
    // Value 0 without a sign leaves just the red header, which covers 40 by 16 pixels even at a
    // depth of 50.
    Numbers.CreateFont(0, 0, 50, 0, kHeader, 0, kStill, false);
    Picture screen = Capture();
    EXPECT_NEAR(CountPixels(screen, kRed), 40 * 16, 16);
    EXPECT_TRUE(IsColor(screen.At(70, 40), kRed) && IsColor(screen.At(70, 52), kBlack));

    Numbers.CreateFont(3, 0, 0, 0, kNoHeader, 9, kRising, false);
    // 24 steps catch the number in mid-flight, 0.5 above its start and at half its green.
    Step(24);
    screen = Capture();
    const Vec3 anchor = Eye.WorldToScreenPoint({3, 0.5f, 0});
    EXPECT_TRUE(IsColor(screen.At(anchor.x - 4, anchor.y - 2), {0, 0.5f, 0}, 0.05f));
    EXPECT_TRUE(IsColor(screen.At(anchor.x - 4, anchor.y + 2), kBlack));

    Step(30);
    // The risen number's carrier now waits in the queue. The next CreateFont takes it, hence two
    // children at the end and not three.
    EXPECT_EQ(Numbers.mgr->GetQueueCount(), 1);
    Numbers.CreateFont(3, 0, 0, 0, kNoHeader, 9, kStill, false);
    EXPECT_NEAR(CountPixels(Capture(), kGreen), 19 * 16, 32) << "a reused carrier keeps nothing of its last fade";
    EXPECT_EQ(Numbers.GetTransform().GetChildCount(), 2);
}

TEST_F(CombatNumberTest, ANumberThatIsNeverUnhiddenLastsOneFrame) {
    Numbers.CreateFont(0, 0, 0, 0, kHeader, 1, kNeverShown, true);
    Step(2);
    EXPECT_EQ(CountDraws(), 0);
    EXPECT_EQ(Numbers.mgr->GetQueueCount(), 1);
}

TEST_F(CombatNumberTest, SharesDrawsOfAtMost1023Glyphs) {
    // 341 numbers of three digits make 1023 glyphs and fill one draw. The header added next is
    // glyph 1024 and opens a second.
    for (int i = 0; i < 341; ++i)
        Numbers.CreateFont(100, 0, 0, 0, kNoHeader, 123, kStill, false);
    EXPECT_EQ(CountDraws(), 1);
    Numbers.CreateFont(0, 0, 0, 0, kHeader, 0, kStill, false);
    EXPECT_EQ(CountDraws(), 2);
    EXPECT_GT(CountPixels(Capture(), kRed), 500);
    Eye.SetEnabled(false);
    EXPECT_EQ(CountDraws(), 0);
}

TEST_F(CombatNumberTest, OutlivesBadCallsAndItsManager) {
    EXPECT_THROW(Numbers.CreateFont(0, 0, 0, 0, 0, 1, 3, true), Error);
    // One number has run out and one is still on show when the manager is destroyed, so the step
    // after it meets both.
    Numbers.CreateFont(0, 0, 0, 0, kHeader, 1, kNeverShown, true);
    Numbers.CreateFont(0, 0, 0, 0, kHeader, 1, kStill, true);
    Step(3);
    DestroyNow(*Numbers.mgr);
    Step();
    EXPECT_THROW(Numbers.CreateFont(0, 0, 0, 0, 0, 1, kStill, true), Error);
    // Numbers refers to a destroyed object from here on, so the last check uses the component that
    // a new call returns.
    DestroyNow(Numbers.GetSceneObject());

    AddCombatNumbers(*this).CreateFont(0, 0, 0, 0, kHeader, 0, kStill, false);
    EXPECT_GT(CountPixels(Capture(), kRed), 500);
}

} // namespace
} // namespace vantor
