#include "engine/render/Camera.h"
#include "engine/render/RenderStats.h"
#include "support/Measure.h"
#include "support/TextBuilder.h"
#include "support/TextContent.h"
#include "ui/combat/GpuFont2d.h"
#include "ui/text/EmojiText.h"
#include "ui/text/LinkImageText.h"

namespace vantor::bench {
namespace {

using namespace engine;

/// Setting a text converts it. Even the long one stays below the length at which a text is cut off.
void ReportGrowth(std::string_view what, Text& text, std::string_view piece) {
    const auto convert = [&](std::size_t count) {
        return [&text, markup = test::Repeated(piece, count)] {
            text.SetText(markup);
            text.SetText("");
        };
    };
    ReportAtMost(fmt::format("{} ten times as long, cost", what), TimeRatio(convert(2000), convert(200)), 15);
}

VANTOR_BENCHMARK(CombatNumbers) {
    test::TestEngine engine;
    SceneObject::Create("camera").AddComponent<Camera>().SetClearFlags(ClearFlags::SolidColor);
    Camera::GetAll().front()->GetSceneObject().SetTag("MainCamera");
    GpuFont2d& numbers = test::AddCombatNumbers(engine);
    for (int i = 0; i < 200; ++i)
        numbers.CreateFont(static_cast<float>(i), 0, 10, 0, -1, 1000 + i, 0, true);
    engine.Step(3);

    const RenderStats before = RenderStats::Get();
    engine.Step();
    ReportAtLeast("combat glyphs drawn", static_cast<double>(RenderStats::Get().instances - before.instances), 1000);
    ReportAtMost("draws for 200 numbers", static_cast<double>(RenderStats::Get().draws - before.draws), 1);
    ReportAtMost("allocations in 30 frames of them", static_cast<double>(AllocationsOf([&] { engine.Step(30); })), 0);
}

VANTOR_BENCHMARK(EmojiAnimation) {
    test::TestEngine engine;
    test::LoadEmojiBundles(engine);
    RectTransform& root = test::AddOverlayCanvas();
    for (int i = 0; i < 100; ++i)
        test::AddEmojiText(root, {0, 0, 400, 30}, "你好[e1]世界[e1]");
    engine.Step(3);

    const std::size_t runs = TextLayout::GetRunCount();
    engine.Step(100);
    ReportAtMost("layout runs in two seconds of emoji", static_cast<double>(TextLayout::GetRunCount() - runs), 0);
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
