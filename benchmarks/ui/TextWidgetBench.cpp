/*
 * Reports what the text widgets cost against fixed targets. The combat and emoji animation figures
 * come ready measured from shared helpers. Markup conversion is timed here, with closed and
 * unclosed markup given to an emoji widget and a link widget in turn.
 */
#include "support/Measure.h"
#include "support/TextBuilder.h"
#include "support/TextContent.h"
#include "support/figures/InterfaceFigures.h"
#include "ui/text/EmojiText.h"
#include "ui/text/LinkImageText.h"

namespace vantor::bench {
namespace {

using namespace engine;

/// Setting a text converts it. Even the long one stays below the length at which a text is cut off.
void ReportGrowth(std::string_view what, Text& text, std::string_view piece) {
    // The markup is built when the closure is made, so its repetition is not timed. Ending on an
    // empty text means that the next run sets a text that differs from the current one.
    const auto convert = [&](std::size_t count) {
        return [&text, markup = test::Repeated(piece, count)] {
            text.SetText(markup);
            text.SetText("");
        };
    };
    // Linear work gives a ratio near 10 and quadratic work one near 100, so 15 tells them apart
    // with room for noise.
    ReportAtMost(fmt::format("{} ten times as long, cost", what), TimeRatio(convert(2000), convert(200)), 15);
}

VANTOR_BENCHMARK(CombatNumbers) {
    const test::CombatFigures figures = test::MeasureCombatNumbers();
    ReportAtLeast("combat glyphs drawn", figures.glyphs, 1000);
    ReportAtMost("draws for 200 numbers", figures.draws, 1);
    ReportAtMost("allocations in 30 frames of them", figures.allocations, 0);
}

VANTOR_BENCHMARK(EmojiAnimation) {
    ReportAtMost("layout runs in two seconds of emoji", test::MeasureEmojiAnimationLayoutRuns(), 0);
}

VANTOR_BENCHMARK(MarkupConversion) {
    test::TestEngine engine;
    test::LoadEmojiBundles(engine);
    RectTransform& root = test::AddOverlayCanvas();
    Text& emoji = test::AddEmojiText(root, {0, 0, 400, 30}, "");
    ReportGrowth("emoji markup", emoji, "你好[e1]<under=#ff0000>道具</under>");
    ReportGrowth("unclosed emoji markup", emoji, "[e1<under=#ff0000>");
    Text& links = test::AddText<LinkImageText>(root, {0, 0, 400, 30}, "");
    ReportGrowth("link markup", links, "<a href=x u=1 ucolor=#ff0000>购买</a><quad name=a size=20 width=1/>");
    ReportGrowth("unclosed link markup", links, "<a href=x u=1 ucolor=#ff0000><quad name=a size=");
}

} // namespace
} // namespace vantor::bench
