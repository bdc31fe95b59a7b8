/*
 * Renders link-bearing text on an overlay canvas and checks shown string, quads, pixels, click
 * numbers and gap positions. The tests build text through Show, then lay it out with Capture or
 * Step before reading results. Malformed markup repeated many times must stay within a quad limit.
 */
#include "ui/text/LinkImageText.h"

#include "engine/canvas/events/EventSystem.h"
#include "support/PixelTest.h"
#include "support/PointerDriver.h"
#include "support/TextBuilder.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

using namespace engine;
using namespace test;
using testing::ElementsAre;

class LinkImageTextTest : public PixelTest {
protected:
    // Root's initializer has already run when this body executes, so the event system has a canvas
    // to join.
    LinkImageTextTest() : PixelTest(200, 150) { AddTo<EventSystem>(Root); }

    /// Five Chinese characters wide.
    LinkImageText& Show(std::string_view content) {
        return AddText<LinkImageText>(Root, {0, 0, 200, 150}, content, 40);
    }

    RectTransform& Root = AddOverlayCanvas();
};

TEST_F(LinkImageTextTest, LinksAreColouredUnderlinedAndClickedLineByLine) {
    // At 40 per character the sixth linked one wraps, giving the first link two boxes and two
    // underlines.
    LinkImageText& text = Show("<a href=商店 u=1 ucolor=#FF0000>国国国国国国</a><color=blue>国</color>"
                               "<a href=b u=0 ucolor=#00ff00>国</a>国");
    std::vector<int> clicks;
    text.onLinkClick->AddListener([&](int number) { clicks.push_back(number); });
    const Picture screen = Capture();
    EXPECT_EQ(text.GetShownText(), U"国国国国国国<color=blue>国</color>国国");
    ASSERT_EQ(text.GetHrefInfos().size(), 2u);
    EXPECT_EQ(text.GetHrefInfos()[0].name, "商店");
    EXPECT_EQ(CountQuads(text), text.GetShownText().size() + 2) << "an underline for each line of the first link";
    EXPECT_EQ(CountPixels(screen, kGreen), CountPixels(screen, kBlue));
    EXPECT_GT(CountPixels(screen, kRed, 0.2f), 6 * CountPixels(screen, kBlue, 0.2f) + 150);

    PointerDriver mouse(*this);
    // Points hit characters five to nine: the first link on both lines, the blue character, the
    // second link, then plain text. Only three report, numbered from 1.
    for (const Vec2& point : {Vec2(180, 125), Vec2(20, 80), Vec2(60, 80), Vec2(100, 80), Vec2(140, 80)})
        mouse.Click(point);
    EXPECT_THAT(clicks, ElementsAre(1, 1, 2));
    EXPECT_EQ(text.GetPreferredWidth(), 200);
}

TEST_F(LinkImageTextTest, ListsItsGapsAndIgnoresWhatIsCutOff) {
    const std::string gap = "<quad name=金币 size=30 width=2/>";
    LinkImageText& text =
        Show("<a href=a u=0 ucolor=#ffffff>国</a><b>国</b>" + gap + "\n" + gap + "<a href=a u=1 ucolor=#ffffff>国</a>");
    Step();
    ASSERT_EQ(text.m_positionList.size(), 2u);
    // Measured from the centre: left edge -100, 40 for the plain character, 42 for the bold one.
    EXPECT_EQ(text.m_positionList[0].x, -100 + 40 + 42);
    EXPECT_EQ(text.m_positionList[1].x, -100);
    EXPECT_LT(text.m_positionList[1].y, text.m_positionList[0].y - 40);
    // Tags keep their quads, so index 9 (1 + 3 + 1 + 4) is where the first gap's tag starts.
    EXPECT_EQ(QuadOf(text, 9).Size(), Vec2(0));

    text.SetTruncate(true);
    // A height of 50 holds one 40-high line, so the second gap drops out, while the second link
    // stays listed without boxes.
    text.GetRectTransform().SetSize(kAxisY, 50);
    Step();
    EXPECT_EQ(text.m_positionList.size(), 1u);
    EXPECT_TRUE(text.GetHrefInfos()[1].boxes.empty());
}

TEST_F(LinkImageTextTest, SurvivesHostileText) {
    auto& text = AddText<LinkImageText>(Root, {1000, 0, 200, 150}, "");
    for (const std::string_view piece : {"<a href=x u=1 ucolor=#ffffff>", "<a href=x u=1 ucolor=#ffffff>\xff</a>",
                                         "<quad name=", "<quad name=a size=1 width=1/>", "<a href="}) {
        text.SetText(Repeated(piece, 50000));
        Step();
        EXPECT_LE(CountQuads(text), 2 * kMaxTextQuads) << piece;
    }
}

} // namespace
} // namespace vantor
