#include "engine/canvas/CanvasSystem.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Texture2D.h"
#include "support/CanvasBuilder.h"
#include "support/Measure.h"
#include "support/TestEngine.h"

namespace vantor::bench {
namespace {

using namespace engine;

/// 1,000 overlapping images, showing ten sprites of one atlas.
RectTransform& AddIcons() {
    auto& atlas = Create<Texture2D>(320, 32);
    std::vector<Sprite*> sprites;
    for (float x = 0; x < 320; x += 32)
        sprites.push_back(&Create<Sprite>(atlas, Rect{x, 0, 32, 32}));

    RectTransform& root = test::AddOverlayCanvas();
    for (int i = 0; i < 1000; ++i) {
        const Vec2 corner = Vec2(i % 40, i / 40) * 28.0f;
        test::AddImage(root, Rect::FromMinMax(corner, corner + 32.0f)).SetSprite(sprites[i % 10]);
    }
    return root;
}

VANTOR_BENCHMARK(CanvasOfThousandImages) {
    test::TestEngine engine;
    Transform& icon = AddIcons().GetChild(500);
    engine.Step(3);

    const std::int64_t draws = RenderStats::Get().draws;
    engine.Step();
    ReportAtMost("draws for 1,000 images of one atlas", static_cast<double>(RenderStats::Get().draws - draws), 1);

    const CanvasStats before = CanvasSystem::Stats;
    const std::size_t allocations = AllocationsOf([&] { engine.Step(100); });
    const CanvasStats& after = CanvasSystem::Stats;
    ReportAtMost("rebuilds in 100 frames of an unchanged canvas",
                 static_cast<double>(after.meshBuilds - before.meshBuilds + after.batchRebuilds - before.batchRebuilds),
                 0);
    ReportAtMost("allocations in those frames", static_cast<double>(allocations), 0);

    const auto slide = [&] {
        for (int frame = 0; frame < 100; ++frame) {
            icon.SetLocalPosition(Vec3(frame));
            engine.Step();
        }
    };
    ReportAtMost("allocations in 100 frames in which one image moves", static_cast<double>(AllocationsOf(slide)), 0);
}

} // namespace
} // namespace vantor::bench
