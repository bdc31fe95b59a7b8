/*
 * Lays out text with the system font and checks line breaks, tags, alignment and measuring without
 * drawing anything. The tests change the shared settings and build again. Most of them compare a
 * string in which the characters that got a quad are joined, with a bar at each change of line.
 * The later tests feed the layout huge or malformed text and the decoders bytes that are no font.
 */
#include "engine/canvas/text/TextLayout.h"

#include "base/Error.h"
#include "base/Text.h"
#include "engine/assets/Decoders.h"
#include "engine/canvas/text/Font.h"
#include "support/TestEngine.h"
#include "support/TextBuilder.h"

#include <gmock/gmock.h>

namespace vantor::engine {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public testing::Test, public test::TestEngine {
protected:
    std::span<const TextQuad> Build(std::u32string_view text) {
        // Lines looks characters up here by the source index of their quads, so the copy has to
        // match the latest build. The returned span does not own its quads: a test that needs them
        // after another build copies them first.
        mText = text;
        Layout.Build(text, *Font::GetSystem(), Settings);
        return Layout.GetQuads();
    }

    /// The characters that got a quad, with '|' between lines.
    std::string Lines(std::u32string_view text) {
        std::u32string result;
        int line = 0;
        // A bar is added when the line number differs from that of the quad before. Counting
        // starts at 0, so the first line gets none.
        for (const TextQuad& quad : Build(text))
            (result += std::exchange(line, quad.line) != quad.line ? U"|" : U"") += mText[quad.source];
        return EncodeUtf8(result);
    }

    Vec2 Measure(std::u32string_view text) const { return TextLayout::Measure(text, *Font::GetSystem(), Settings); }

    /// Chinese characters are 20 wide, so five make a line.
    TextSettings Settings{.look = {.size = 20}, .area = {0, 0, 100, 100}};
    TextLayout Layout;

private:
    std::u32string mText;
};

TEST_F(TextLayoutTest, BreaksLinesWhereAReaderExpects) {
    // Words stay whole and blanks hang over the end of their line. Chinese breaks between
    // characters, except that a comma may not begin a line and an opening bracket may not end one:
    // 五 moves down along with its comma. A word wider than a line is cut, and a line break has a
    // quad of its own.
    const std::pair<std::u32string_view, std::string_view> cases[] = {
        {U"one two three four", "one two |three four"},
        {U"一二三四五六七", "一二三四五|六七"},
        {U"一二三四五，六", "一二三四|五，六"},
        {U"一二三四（五）", "一二三四|（五）"},
        {U"一二三四words", "一二三四|words"},
        {U"mmmmmmmm", "mmmmm|mmm"},
        {U"a\n\nb", "a\n|\n|b"},
        {U"一二三四五   六", "一二三四五   |六"},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(Lines(text), lines);

    // Even without any width a line takes one character, so the layout always moves on.
    Settings.area.width = 0;
    EXPECT_EQ(Lines(U"ab"), "a|b");
    Settings.wrap = false;
    EXPECT_EQ(Lines(U"一二三四五六七"), "一二三四五六七");
}

TEST_F(TextLayoutTest, NumbersQuadsWithOrWithoutTags) {
    const std::u32string_view text = U"<b>中</b><quad size=30 width=2/>a";
    const auto built = Build(text);
    const std::vector<TextQuad> all(built.begin(), built.end());
    ASSERT_EQ(all.size(), text.size());
    EXPECT_EQ(all[0].area.Size(), Vec2(0));
    // The tag begins at index 8, after 3 + 1 + 4 characters, and its first character carries the
    // whole box: 30 high and 2 * 30 = 60 wide.
    EXPECT_EQ(all[8].area.Size(), Vec2(60, 30));

    Settings.numbering = QuadNumbering::WithoutTags;
    const auto shown = Build(text);
    ASSERT_EQ(shown.size(), 3u);
    for (const TextQuad& quad : shown)
        EXPECT_EQ(quad.area, all[quad.source].area);
    EXPECT_EQ(shown[2].penBefore, shown[1].area.Max().x);
}

TEST_F(TextLayoutTest, ShowsWhatIsNoTagAsItStands) {
    Settings.numbering = QuadNumbering::WithoutTags;
    Settings.wrap = false;
    // Each of these resembles a tag but is unfinished, closes nothing or has an unusable value, so
    // all its characters must show.
    for (const std::u32string_view text :
         {U"a<b", U"1<2>3", U"</b>", U"<color=#12>", U"<color=#+1+1+1>", U"<size=big>", U"<size=>", U"<>"})
        EXPECT_EQ(Lines(text), EncodeUtf8(text));
    EXPECT_EQ(Lines(U"<<I>x"), "<x");
    Settings.richText = false;
    EXPECT_EQ(Lines(U"<b>x</b>"), "<b>x</b>");
}

TEST_F(TextLayoutTest, TagsNestAndKeepTheTextsFade) {
    Settings.numbering = QuadNumbering::WithoutTags;
    Settings.look.color = {1, 2, 3, 128};
    std::vector<Color32> colors;
    for (const TextQuad& quad : Build(U"<color=red>a<color=\"#0F08\">b</color>c</color>d"))
        colors.push_back(quad.color);
    // The alpha of a tag is multiplied by that of the text: 0x88 is 136, and 136 * 128 / 255 gives
    // 68. Closing a tag brings back the colour around it.
    EXPECT_THAT(colors, ElementsAre(Color32{255, 0, 0, 128}, Color32{0, 255, 0, 68}, Color32{255, 0, 0, 128},
                                    Color32{1, 2, 3, 128}));
    // A percentage refers to the size around the tag: 40 + 25% of 40 + 20 = 70.
    EXPECT_EQ(Measure(U"<size=40>中<size=25%>中</size></size>中").x, 70);
    EXPECT_GT(Measure(U"<size=40>中</size>").y, Measure(U"中").y * 1.8f);
}

TEST_F(TextLayoutTest, AlignsAndTruncates) {
    const float lineHeight = Measure(U"中").y;
    Settings.alignment = {1, 0};
    EXPECT_EQ(Build(U"一二三四 words")[3].penAfter, 100) << "the blank at a wrap takes no room";
    EXPECT_EQ(Layout.GetLines().back().bottom, 0);
    Settings.alignment = {0.5f, 1};
    // The free width is shared by both sides: (100 - 20) / 2 = 40.
    EXPECT_EQ(Build(U"中")[0].penBefore, 40);
    EXPECT_EQ(Layout.GetLines()[0].top, 100);

    Settings.truncate = true;
    Settings.area.height = lineHeight * 2.5f;
    // The third line would need 3 line heights and only 2.5 are there, so it is dropped whole. The
    // first line stays even where it does not fit.
    EXPECT_EQ(Lines(U"a\nb\nc"), "a\n|b\n");
    Settings.area.height = 1;
    EXPECT_EQ(Lines(U"a\nb"), "a\n");
    Settings.lineSpacing = 2;
    // The spacing counts between lines but not after the last one: 2 + 1 = 3 line heights.
    EXPECT_EQ(Measure(U"a\nb").y, lineHeight * 3);
}

TEST_F(TextLayoutTest, FitsTheWidthThatWasMeasuredAtAnyScale) {
    for (const float scale : {0.77f, 1.0f, 1.44f, 3.0f}) {
        Settings.pixelsPerUnit = scale;
        // Measuring uses the wrap width too, so the narrow one from the previous scale has to go
        // first. The measured width must then hold the text on one line, whatever rounding the
        // scale brings.
        Settings.area.width = 1000;
        Settings.area.width = Measure(U"Hello 世界 again").x;
        EXPECT_EQ(Lines(U"Hello 世界 again"), "Hello 世界 again") << scale;
    }
}

TEST_F(TextLayoutTest, HostileTextStaysWithinBounds) {
    for (const std::string_view piece : {"<", "<b>", "<size=1e38>W", "<size=nan>\xff", "<quad size=9999 width=1e30/>",
                                         "<size=200%>中", "\n", " ", "<color=#ff0000"})
        for (const QuadNumbering numbering : {QuadNumbering::WithTags, QuadNumbering::WithoutTags}) {
            Settings.numbering = numbering;
            const auto quads = Build(DecodeUtf8(test::Repeated(piece, 50000)));
            EXPECT_LE(quads.size(), kMaxTextQuads);
            for (const TextQuad& quad : quads)
                ASSERT_TRUE(quad.area.height < 2 * kMaxFontSize && std::isfinite(quad.area.Max().x)) << piece;
        }
}

TEST_F(TextLayoutTest, RefusesWhatIsNoFont) {
    EXPECT_THROW(FindDecoder(".ttf")(ToBytes("not a font")), Error);
    EXPECT_THROW(FindDecoder(".otf")({}), Error);
}

} // namespace
} // namespace vantor::engine
