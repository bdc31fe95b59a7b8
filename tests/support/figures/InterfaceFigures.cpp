/*
 * Measures combat numbers and animated emoji texts in a fresh engine, by how far running counters
 * move. Three steps come first in both, so that building the scene is not part of the figure.
 */
#include "support/figures/InterfaceFigures.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderStats.h"
#include "support/TextBuilder.h"
#include "support/TextContent.h"
#include "support/figures/Allocations.h"
#include "ui/combat/GpuFont2d.h"
#include "ui/text/EmojiText.h"

namespace vantor::test {

using namespace engine;

CombatFigures MeasureCombatNumbers() {
    TestEngine engine;
    SceneObject::Create("camera").AddComponent<Camera>().SetClearFlags(ClearFlags::SolidColor);
    // The only camera so far is the one just made, so the front of the list is that one.
    Camera::GetAll().front()->GetSceneObject().SetTag("MainCamera");
    GpuFont2d& numbers = AddCombatNumbers(engine);
    for (int i = 0; i < 200; ++i)
        numbers.CreateFont(static_cast<float>(i), 0, 10, 0, -1, 1000 + i, 0, true);
    engine.Step(3);

    // A copy, since the live counters go on rising. Initializers in braces run in order, so glyphs
    // and draws are read after one step, before the 30 steps of the allocation count add to them.
    const RenderStats before = RenderStats::Get();
    engine.Step();
    return {.glyphs = RenderStats::Get().instances - before.instances,
            .draws = RenderStats::Get().draws - before.draws,
            .allocations = AllocationsOf([&] { engine.Step(30); })};
}

std::size_t MeasureEmojiAnimationLayoutRuns() {
    TestEngine engine;
    LoadEmojiBundles(engine);
    RectTransform& root = AddOverlayCanvas();
    for (int i = 0; i < 100; ++i)
        AddEmojiText(root, {0, 0, 400, 30}, "你好[e1]世界[e1]");
    engine.Step(3);

    const std::size_t runs = TextLayout::GetRunCount();
    // The texts themselves are not touched here, so any layout run comes from the animation.
    engine.Step(100);
    return TextLayout::GetRunCount() - runs;
}

} // namespace vantor::test
