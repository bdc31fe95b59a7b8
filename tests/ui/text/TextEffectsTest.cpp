/*
 * Measures how spacing, gradient and vertical layout alter glyph quads. The spacing and gradient
 * tests compare the text's layout quads with the quads read back through QuadOf. Each check needs
 * a Step after a change, so that the mesh reflects it.
 */
#include "support/TestEngine.h"
#include "support/TextBuilder.h"
#include "ui/text/TextSpacing.h"
#include "ui/text/TextVerticalGradientColor.h"
#include "ui/text/VirticalText.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

using namespace engine;
using namespace test;
using testing::ElementsAre;

class TextEffectsTest : public testing::Test, public TestEngine {
protected:
    /// How far a spacing of 2 moves each character.
    std::vector<float> Shifts(std::string_view content, Alignment alignment) {
        // Each call adds another text under Root; at 60 wide it fits three full-width characters
        // per line.
        Text& text = AddText(Root, {0, 0, 60, 100}, content);
        text.SetAlignment(alignment);
        AddTo<TextSpacing>(text).SetTextSpacing(2);
        Step();
        std::vector<float> shifts;
        // The size of the result so far doubles as the index of the quad being compared.
        for (const TextQuad& quad : text.GetLayout().GetQuads())
            shifts.push_back(QuadOf(text, shifts.size()).x - quad.area.x);
        return shifts;
    }

    RectTransform& Root = AddOverlayCanvas();
};

TEST_F(TextEffectsTest, SpacingRestartsOnEachLineAndKeepsTheAlignment) {
    EXPECT_THAT(Shifts("a中c", Alignment::UpperLeft), ElementsAre(0, 2, 4));
    // Two gaps of 2 add 4 to the line; centring takes back half, so the first character moves by
    // -2.
    EXPECT_THAT(Shifts("abc", Alignment::MiddleCenter), ElementsAre(-2, 0, 2));
    // The line break has a quad and counts as a third character of its line, hence -4 for the
    // first line but -2 for the second.
    EXPECT_THAT(Shifts("ab\ncd", Alignment::LowerRight), ElementsAre(-4, -2, 0, -2, 0));
    EXPECT_THAT(Shifts("一二三四五", Alignment::UpperLeft), ElementsAre(0, 2, 4, 0, 2));
    // Characters of an unclosed tag are spaced like the rest, giving four shifts.
    EXPECT_THAT(Shifts("<b>a", Alignment::UpperLeft), ElementsAre(0, 2, 4, 6));

    AddTo<TextSpacing>(AddImage(Root, {0, 0, 10, 10}));
    Step();
    EXPECT_EQ(Logged.Count("Missing Text component", Severity::Error), 1);
}

TEST_F(TextEffectsTest, GradientSplitsEachGlyphAtMidHeight) {
    Text& text = AddText(Root, {0, 0, 100, 100}, "口");
    text.SetColor({1, 0, 0, 1});
    auto& gradient = AddTo<TextVerticalGradientColor>(text);
    const auto stops = [&] {
        Step();
        const auto& vertices = text.GetMesh().vertices;
        // Each glyph becomes two quads of four vertices, upper half first: 1 is at the top, 2 and
        // 4 at the middle, 7 at the bottom.
        return std::vector{vertices.at(1).color, vertices.at(2).color, vertices.at(4).color, vertices.at(7).color};
    };
    const Color32 grey{128, 128, 128}, darkRed{127, 0, 0, 254};
    EXPECT_THAT(stops(), ElementsAre(Color32{255, 255, 255}, grey, grey, Color32{0, 0, 0}));
    const Rect glyph = text.GetLayout().GetQuads()[0].area;
    EXPECT_EQ(QuadOf(text, 0), (Rect{glyph.x, glyph.Center().y, glyph.width, glyph.height / 2}));
    EXPECT_EQ(QuadOf(text, 1), (Rect{glyph.x, glyph.y, glyph.width, glyph.height / 2}));

    gradient.SetMultiplyTextColor(true);
    // Multiplying lands just under the exact product: 255 by 255 gives 254 and 128 by 255 gives
    // 127. Alpha is multiplied too.
    EXPECT_THAT(stops(), ElementsAre(Color32{254, 0, 0, 254}, darkRed, darkRed, Color32{0, 0, 0, 254}));
}

TEST_F(TextEffectsTest, VerticalTextRunsDownThenRightWithUprightGlyphs) {
    auto& text = AddText<VirticalText>(Root, {0, 0, 100, 100}, "一一\n一");
    Step();
    const Rect first = QuadOf(text, 0);
    // The stroke stays wide and flat, which shows that the glyph itself is not turned.
    EXPECT_GT(first.width, first.height * 3);
    EXPECT_EQ(QuadOf(text, 1).Min(), first.Min() - Vec2(0, 20));
    // Index 2 belongs to the line break, so 3 is the first glyph of the next column, level with
    // the top of the first.
    EXPECT_EQ(QuadOf(text, 3).y, first.y);
    EXPECT_GT(QuadOf(text, 3).x, first.x + 20);
}

} // namespace
} // namespace vantor
