/*
 * Covers image-like widgets that draw text or textures, and the font handling behind them. Pixel
 * counts verify sprite spelling and opacity, while mesh-build and glyph counters verify how font
 * changes and cached characters are processed. The font tests share the system font, and the cache
 * test must set the global default font before adding its component.
 */
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/text/DefaultFont.h"
#include "engine/render/Texture2D.h"
#include "support/PixelTest.h"
#include "support/TextBuilder.h"
#include "support/TextContent.h"
#include "ui/text/FontCache.h"
#include "ui/text/FontUpdateTrackerForImg.h"
#include "ui/text/HeadInfoImg.h"
#include "ui/text/ImageEtc.h"
#include "ui/text/ImageText.h"

namespace vantor {
namespace {

using namespace engine;
using namespace test;

class TextImagesTest : public PixelTest {
protected:
    RectTransform& Root = AddOverlayCanvas();
};

TEST_F(TextImagesTest, ImageTextSpellsWithSprites) {
    LoadAtlas(*this, "art.ab", {{"num_1", kRed, 10, 12}, {"num_万", kGreen, 20, 30}});
    auto& text = AddWidget<ImageText>(Root, {5, 8, 50, 50});
    text.SetPrefix("num_");
    text.SetText("1?万");
    text.SetSpacing(4);
    // Until an atlas path is set nothing is drawn and the preferred width is 0.
    EXPECT_EQ(CountPixels(Capture(), kBlack), 64 * 64);
    EXPECT_EQ(text.GetPreferredWidth(), 0);

    text.SetAtlasBundlePath("art.ab");
    const Picture screen = Capture();
    EXPECT_EQ(CountPixels(screen, kRed), 10 * 12);
    EXPECT_EQ(CountPixels(screen, kGreen), 20 * 30);
    // The character without a sprite takes neither width nor spacing: the first sprite covers x 5
    // to 14, the gap 15 to 18, and the next starts at 19. The width is 10 + 4 + 20 = 34, the
    // height that of the taller sprite.
    EXPECT_TRUE(IsColor(screen.At(5, 8), kRed) && IsColor(screen.At(18, 8), kBlack) &&
                IsColor(screen.At(19, 8), kGreen));
    EXPECT_EQ(Vec2(text.GetPreferredWidth(), text.GetPreferredHeight()), Vec2(34, 30));

    text.SetPrefix("");
    EXPECT_EQ(CountPixels(Capture(), kBlack), 64 * 64);
}

TEST_F(TextImagesTest, ImageEtcTakesItsOpacityFromASecondTexture) {
    auto& image = AddWidget<ImageEtc>(Root, {0, 0, 64, 64});
    auto& alpha = Create<Texture2D>(1, 1);
    // Red is 0.5 while alpha is 1, so the half-bright result over black shows that opacity comes
    // from the red channel.
    alpha.SetPixel(0, 0, {0.5f, 0, 0, 1});
    image.SetAlphaTex(&alpha);
    EXPECT_TRUE(IsColor(Capture().At(9, 9), {0.5f, 0.5f, 0.5f}));
    image.SetAlphaTex(nullptr);
    EXPECT_TRUE(IsColor(Capture().At(9, 9), kWhite));
}

TEST_F(TextImagesTest, HeadInfoImgIsRebuiltWithItsFontWhileItRuns) {
    Font& font = *Font::GetSystem();
    const auto& tracker = FontUpdateTrackerForImg::Instance();
    auto& first = AddWidget<HeadInfoImg>(Root, {0, 0, 64, 64});
    auto& second = AddWidget<HeadInfoImg>(Root, {0, 0, 64, 64});
    EXPECT_FALSE(tracker.IsListeningToFonts());
    first.SetFont(&font);
    second.SetFont(&font);
    second.SetEnabled(false);
    Step();
    EXPECT_EQ(first.GetMainTexture(), &font.GetTexture());

    // Read after the first Step, so the initial builds are excluded; the disabled second widget
    // must not add to the single rebuild expected below.
    const auto builds = CanvasSystem::Stats.meshBuilds;
    font.RequestCharacters(U"国家图圆圈", 128);
    Step();
    EXPECT_EQ(CanvasSystem::Stats.meshBuilds, builds + 1);

    // The font goes first on purpose: disabling the widget must still end the tracker's listening
    // once its font no longer exists.
    DestroyNow(font);
    first.SetEnabled(false);
    EXPECT_FALSE(tracker.IsListeningToFonts());
}

TEST_F(TextImagesTest, FontCacheRendersOneCharacterForEachSizeAndFrame) {
    gDefaultFont = Font::GetSystem();
    AddTo<FontCache>(Root);
    EXPECT_TRUE(Logged.Has("Font Cache 0 "));

    // The file must exist before the component is added; without it the cache above reported 0
    // characters.
    App.Write("packaged/fonttext.txt", "中文a");
    AddTo<FontCache>(Root);
    EXPECT_TRUE(Logged.Has("Font Cache 3 中文a"));
    // The counts fit four sizes per character: 4 glyphs for the first one at once, then 3 x 4 = 12
    // after further frames.
    EXPECT_EQ(gDefaultFont->GetGlyphCount(), 4u);
    Step(5);
    EXPECT_EQ(gDefaultFont->GetGlyphCount(), 12u);
}

} // namespace
} // namespace vantor
