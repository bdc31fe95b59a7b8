/*
 * Shows chat text with emoji and underline markup and checks the converted text, the pixels, the
 * clicks and the amount of geometry. SetText turns markup into rich text tags whose gaps the
 * emojis then fill. Tests find a character by its number in the laid out text, where a whole emoji
 * counts as one and a line break counts too. Pixel checks rely on a canvas unit being one pixel.
 */
#include "base/Text.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/world/Time.h"
#include "support/PixelTest.h"
#include "support/PointerDriver.h"
#include "support/TextBuilder.h"
#include "support/TextContent.h"
#include "ui/text/EmojiTextModifyer.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

using namespace engine;
using namespace test;
using testing::ElementsAre;

constexpr Color kYellow{1, 1, 0, 1}, kCyan{0, 1, 1, 1}, kMagenta{1, 0, 1, 1};

class EmojiTextTest : public PixelTest {
protected:
    EmojiTextTest() : PixelTest(200, 150) {
        LoadEmojiBundles(*this);
        // Root is set by its initialiser below, which runs before this body.
        AddTo<EventSystem>(Root);
    }

    /// Ten Chinese characters wide.
    EmojiText& Show(std::string_view content) { return AddEmojiText(Root, {0, 0, 200, 150}, content); }

    /// The middle of the character that is shown as number `index`, on the screen.
    static Vec2 MiddleOf(const EmojiText& text, std::size_t index) {
        return ToScreen(text, text.GetLayout().GetQuads()[index].area.Center());
    }

    RectTransform& Root = AddOverlayCanvas();
};

TEST_F(EmojiTextTest, ConvertsOnlyWellFormedMarkup) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"[e1][e1]", "<quad size=20 width=1.5/><quad size=20 width=1.5/>"},
        {"<under=#ff0000>abc</under>", "<color=#ff0000>abc</color>"},
        {"<under=#ff0000>a<under=#00ff00>b</under></under>", "<color=#ff0000>a<under=#00ff00>b</color></under>"},
        {"[e[e2]]", "[e<quad size=20 width=1/>]"},
    };
    EmojiText& text = Show("");
    for (const auto& [markup, converted] : cases) {
        text.SetText(markup);
        EXPECT_EQ(EncodeUtf8(text.GetShownText()), converted);
    }
    // Text that does not fit the pattern is shown as typed: missing digits or brackets, capitals
    // in the tag or colour, an empty or unclosed underline. [e5] has the right form, so it is its
    // id that finds no emoji.
    for (const std::string_view markup :
         {"[e5]", "[e]", "[e1", "[E1]", "<under=#FF0000>a</under>", "<under=#ff0000></under>", "<under=#ff0000>a"}) {
        text.SetText(markup);
        EXPECT_EQ(EncodeUtf8(text.GetShownText()), markup);
    }
    text.SetText("[e1]");
    text.SetRichText(false);
    EXPECT_EQ(text.GetShownText(), U"[e1]");
}

TEST_F(EmojiTextTest, EachEmojiLandsInItsOwnGap) {
    EmojiText& text = Show("中<color=#ffffff>文</color>[e2]\n<under=#ffffff>[e9]字</under><b>[e2]</b>");
    text.SetEmojiScale(1.5f);
    const Picture screen = Capture();
    // The line break is character 3, so the second line starts at 4 with [e9] and its last emoji
    // is 6.
    for (const auto& [index, color] : {std::pair(2, kYellow), {4, kCyan}, {6, kYellow}})
        EXPECT_TRUE(IsColor(screen.At(MiddleOf(text, index).x, MiddleOf(text, index).y), color)) << index;
    EXPECT_EQ(CountPixels(screen, kYellow), 2 * 30 * 30);
    // At scale 1.5 an emoji of 20 becomes 30 wide. The second line is the longer: 30 + 20 + 30 =
    // 80, against 70 for the first.
    EXPECT_EQ(text.GetPreferredWidth(), 80);
}

TEST_F(EmojiTextTest, AnimatesScannedIdsWithoutLayingOutText) {
    EmojiText& text = Show("[e1][e0001][e9]");
    // Moves the clock to 0.05 past a multiple of 0.75, the length of three pictures at 0.25 each,
    // so that the captures stay clear of the moments of change.
    Step(1, 0.8f - static_cast<float>(std::fmod(Time::GetTime(), 0.75)));
    const std::size_t runs = TextLayout::GetRunCount();
    for (const Color& color : {kRed, kGreen, kBlue, kRed}) {
        const Picture screen = Capture();
        // Only [e1] changes its picture. [e0001] is an id of its own and stays red.
        for (const auto& [index, expected] : {std::pair(0, color), {1, kRed}, {2, kCyan}})
            EXPECT_TRUE(IsColor(screen.At(MiddleOf(text, index).x, MiddleOf(text, index).y), expected)) << index;
        Step(1, 0.25f - kStep);
    }
    // An equal count shows that changing pictures never laid the text out again.
    EXPECT_EQ(TextLayout::GetRunCount(), runs);

    EmojiText::framePreSec = 0;
    // At a rate of 0 both red emojis show their first picture, 30 by 20 each.
    EXPECT_EQ(CountPixels(Capture(), kRed), 2 * 30 * 20);
    text.SetText("");
    EXPECT_EQ(CountPixels(Capture(), kRed), 0);
}

TEST_F(EmojiTextTest, UnderlinesFollowTheirTextOverLinesAndAnswerClicks) {
    // Ten characters fit on a line. The second line has eight, then the underlined one and a
    // space, so the emoji wraps and the underline's second piece is 20 * 3 = 60 wide.
    EmojiText& text = Show("[e2]<color=white>国国国</color>\n国国国国国国国国<under=#ff00ff>国 [e2]国国</under>国"
                           "<under=#00ff00>a\nb</under>");
    std::vector<int> clicks;
    text.RegisterClickHref([&](int number) { clicks.push_back(number); });
    const Picture screen = Capture();
    // The two line breaks have places in the layout but no quads. Underline pieces follow the
    // glyphs, so glyphs + 1 is the second piece of the first underline.
    const std::size_t glyphs = text.GetLayout().GetQuads().size() - 2;
    ASSERT_EQ(CountQuads(text), glyphs + 4) << "two underlines of two lines each";
    const Rect line = QuadOf(text, glyphs + 1);
    EXPECT_NEAR(line.width, 60, 3);
    EXPECT_EQ(line.height, 1);
    const Vec2 onLine = ToScreen(text, line.Center());
    EXPECT_TRUE(IsColor(screen.At(onLine.x, onLine.y), kMagenta));

    PointerDriver mouse(*this);
    // Characters 13, 15 and 17 lie in the first underline and 19 and 21 in the second. 0, 12 and
    // 18 lie outside and report nothing.
    for (const std::size_t index : {0, 12, 13, 15, 17, 18, 19, 21})
        mouse.Click(MiddleOf(text, index));
    EXPECT_THAT(clicks, ElementsAre(1, 1, 1, 2, 2));

    // The handler destroys the very text that is calling it, so the click must not touch the text
    // afterwards.
    text.RegisterClickHref([&](int) { DestroyNow(text.GetSceneObject()); });
    mouse.Click(MiddleOf(text, 13));
    EXPECT_EQ(Root.GetChildCount(), 0);
}

TEST_F(EmojiTextTest, SwapsToGrayAndToOtherAtlases) {
    EmojiText& text = Show("[e2]");
    // Separate texts share one material while neither is gray.
    EXPECT_EQ(&Show("").GetMaterial(), &text.GetMaterial());
    // Yellow's brightness by the usual weights is 0.299 + 0.587 = 0.886.
    const Color gray{0.886f, 0.886f, 0.886f};
    text.SetGray(true);
    EXPECT_EQ(CountPixels(Capture(), gray), 400);
    text.SetGray(false);
    text.SetEmojiRes("ui/ui_emoji", "ui/ui_emoji", 7);
    EXPECT_EQ(CountPixels(Capture(), kYellow), 400);

    LoadAtlas(*this, "other.ab", {{"@a0002_001", kMagenta, 10, 10}});
    text.SetEmojiRes("other", "other", 2);
    EXPECT_EQ(CountPixels(Capture(), kMagenta), 100);

    text.SetEmojiRes("missing", "missing", 1);
    // With no atlas to be found, the markup is left unconverted.
    EXPECT_EQ(text.GetShownText(), U"[e2]");
}

TEST_F(EmojiTextTest, SurvivesHostileChat) {
    EmojiText& text = AddEmojiText(Root, {1000, 0, 200, 150}, "");
    text.SetEmojiScale(1e30f);
    // The pieces include a number beyond 64 bits and a lone first byte of a longer UTF-8
    // character. Each is repeated 100,000 times behind an unclosed "[e", which tempts a scan to
    // start over at every piece.
    for (const std::string_view piece :
         {"[e1]", "[e", "[e99999999999999999999]", "<under=#ff0000>", "<under=#ff0000>\xe4</under>", "</under>", "1"}) {
        text.SetText("[e" + Repeated(piece, 100000));
        Step();
        // The quads stay bounded however long the text is.
        EXPECT_LE(CountQuads(text), 2 * kMaxTextQuads) << piece;
    }
}

} // namespace
} // namespace vantor
