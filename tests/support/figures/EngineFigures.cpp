/*
 * Builds scenes in a fresh TestEngine and measures them by how far running counters move over some
 * steps: draws, canvas rebuilds, text layout runs and allocations. Where a steady state is wanted,
 * frames are run uncounted first, so that the cost of building the scene stays out. Ground works
 * differently: it makes no engine, and only adds tiles and rays for its caller to time casts
 * against.
 */
#include "support/figures/EngineFigures.h"

#include "base/Random.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/layout/LinearLayoutGroup.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/BuiltIn.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderListeners.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/StaticBatch.h"
#include "engine/render/Texture2D.h"
#include "support/CanvasBuilder.h"
#include "support/TestEngine.h"
#include "support/TextBuilder.h"
#include "support/figures/Allocations.h"

namespace vantor::test {
namespace {

using namespace engine;

// Returns the root so that the caller can pick an image among its children. The images are 32 wide
// but set 28 apart, so neighbours overlap by 4: image 41 is in column 1 of row 1 and covers (28,
// 28) to (60, 60). Neighbours in a row show different sprites, all cut from one texture.
RectTransform& AddIcons() {
    auto& atlas = Create<Texture2D>(320, 32);
    std::vector<Sprite*> sprites;
    for (float x = 0; x < 320; x += 32)
        sprites.push_back(&Create<Sprite>(atlas, Rect{x, 0, 32, 32}));

    RectTransform& root = AddOverlayCanvas();
    for (int i = 0; i < 1000; ++i) {
        const Vec2 corner = Vec2(i % 40, i / 40) * 28.0f;
        AddImage(root, Rect::FromMinMax(corner, corner + 32.0f)).SetSprite(sprites[i % 10]);
    }
    return root;
}

// Copies the source on unchanged, so the image effect path runs without altering the picture. The
// destination is handed on as it came, null included.
struct PassThrough : Component, ImageEffect {
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override {
        Graphics::Blit(&source, destination);
    }
};

/// 1,000 cubes, all in view of a camera at the origin.
std::vector<Ref<SceneObject>> AddCubes() {
    std::vector<Ref<SceneObject>> cubes;
    // Columns run from -20 to 19 and rows from -12 to 12: cube 999 is at (39 - 20, 24 - 12), which
    // is (19, 12).
    for (int i = 0; i < 1000; ++i)
        cubes.emplace_back(BuiltIn::CreatePrimitive(Primitive::Cube))
            ->GetTransform()
            .SetPosition({i % 40 - 20, i / 40 - 12, 60});
    return cubes;
}

} // namespace

CanvasFigures MeasureThousandImages() {
    TestEngine engine;
    Transform& icon = AddIcons().GetChild(500);
    engine.Step(3);

    CanvasFigures figures;
    const std::int64_t draws = RenderStats::Get().draws;
    engine.Step();
    figures.draws = RenderStats::Get().draws - draws;

    // This has to be a copy: `after` below refers to the live counters, and a reference here would
    // move along with them and make the difference zero.
    const CanvasStats before = CanvasSystem::Stats;
    figures.steadyAllocations = AllocationsOf([&] { engine.Step(100); });
    const CanvasStats& after = CanvasSystem::Stats;
    figures.rebuilds = after.meshBuilds - before.meshBuilds + after.batchRebuilds - before.batchRebuilds;

    figures.movingAllocations = AllocationsOf([&] {
        for (int frame = 0; frame < 100; ++frame) {
            // The position differs from one frame to the next, so the canvas has a real change to
            // take in at each step.
            icon.SetLocalPosition(Vec3(frame));
            engine.Step();
        }
    });
    return figures;
}

std::size_t MeasureSteadyFullScene() {
    TestEngine engine;
    Camera& camera = SceneObject::Create("camera").AddComponent<Camera>();
    camera.SetDepthTexture(true);
    camera.GetSceneObject().AddComponent<PassThrough>();
    AddCubes();
    SceneObject& spark = SceneObject::Create("spark");
    spark.AddComponent<ParticleSystem>().EditSettings() = {.rate = 1000, .maxParticles = 200, .lifetime = Vec2(0.5f)};
    spark.AddComponent<TrailRenderer>().Lifetime = 0.5f;

    Material& material = Create<Material>(&BuiltIn::GetShader(BuiltInShader::Unlit));
    material.SetInstancingEnabled(true);
    // The matrices and the property block are made once, outside the frames, so that their own
    // memory is not counted.
    const std::vector<Mat4> places(Graphics::kMaxInstances);
    PropertyBlock block;
    block.SetColor("_Color", kWhite);
    // The spark goes from 0 to 9 and back to 0 every ten frames, which keeps the trail following a
    // moving object.
    const auto runFrames = [&] {
        for (int frame = 0; frame < 100; ++frame) {
            spark.GetTransform().SetPosition({frame % 10, 0, 30});
            Graphics::DrawMeshInstanced(BuiltIn::GetMesh(Primitive::Quad), 0, material, places, &block);
            engine.Step();
        }
    };
    // One uncounted round of the very same frames, so that buffers which grow to their working
    // size have done so before the counted round.
    runFrames();
    return AllocationsOf(runFrames);
}

// Combining is finished before the first reading, so the figure holds the draws of one step alone.
std::int64_t MeasureBatchedCubes() {
    TestEngine engine;
    SceneObject::Create("camera").AddComponent<Camera>();
    StaticBatch::Combine(AddCubes(), SceneObject::Create("root"));
    const std::int64_t before = RenderStats::Get().draws;
    engine.Step();
    return RenderStats::Get().draws - before;
}

LabelFigures MeasureThousandLabels() {
    TestEngine engine;
    RectTransform& list = AddRect(AddOverlayCanvas(), {0, 0, 300, 750});
    AddTo<VerticalLayoutGroup>(list);
    std::vector<Text*> labels;
    for (int i = 0; i < 1000; ++i)
        labels.push_back(&AddText(list, {0, 0, 300, 30}, "等级 " + std::to_string(i)));
    engine.Step(3);

    LabelFigures figures;
    const std::size_t runs = TextLayout::GetRunCount();
    // The label read "等级 500" until now, so the text really changes. One step then takes in the
    // change, and the steady frames are counted after it.
    labels[500]->SetText("等级 42");
    engine.Step();
    figures.changeLayoutRuns = TextLayout::GetRunCount() - runs;
    figures.steadyAllocations = AllocationsOf([&] { engine.Step(100); });
    return figures;
}

// Adding 0.5 centres a tile on its cell, so x = 0 is centred at 0.5. The rays start at a height of
// 1000 and go straight down; CastAll lets them reach 1500, down to -500, well past the tiles
// between 0 and 2.
Ground::Ground(int tilesPerSide) {
    for (int x = 0; x < tilesPerSide; ++x)
        for (int z = 0; z < tilesPerSide; ++z) {
            SceneObject& tile = SceneObject::Create("tile", &mRoot.GetTransform());
            tile.GetTransform().SetPosition({x + 0.5f, RandomFloat(0, 2), z + 0.5f});
            tile.AddComponent<BoxCollider>();
        }
    for (Ray& ray : mRays)
        ray = {{RandomFloat(0, tilesPerSide), 1000, RandomFloat(0, tilesPerSide)}, -kUp};
    // Left inactive, so that rays cast at another ground do not meet these tiles. Cast switches
    // the root on for its own run and off again.
    mRoot.SetActive(false);
}

// Cast runs this once before the measured call, so work that only the first casts after activation
// cause stays out of the figure.
void Ground::CastAll() const {
    for (const Ray& ray : mRays)
        mHits += engine::Physics::Raycast(ray, 1500).has_value();
}

} // namespace vantor::test
