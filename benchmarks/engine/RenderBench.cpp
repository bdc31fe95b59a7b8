#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/BuiltIn.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderListeners.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/StaticBatch.h"
#include "support/Measure.h"
#include "support/TestEngine.h"

namespace vantor::bench {
namespace {

using namespace engine;

struct PassThrough : Component, ImageEffect {
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override {
        Graphics::Blit(&source, destination);
    }
};

/// 1,000 cubes, all in view of a camera at the origin.
std::vector<Ref<SceneObject>> AddCubes() {
    std::vector<Ref<SceneObject>> cubes;
    for (int i = 0; i < 1000; ++i)
        cubes.emplace_back(BuiltIn::CreatePrimitive(Primitive::Cube))
            ->GetTransform()
            .SetPosition({i % 40 - 20, i / 40 - 12, 60});
    return cubes;
}

// On the null device, since a driver's own allocations would be counted too.
VANTOR_BENCHMARK(SteadyFrameOfEveryKindOfDraw) {
    test::TestEngine engine;
    Camera& camera = SceneObject::Create("camera").AddComponent<Camera>();
    camera.SetDepthTexture(true);
    camera.GetSceneObject().AddComponent<PassThrough>();
    AddCubes();
    SceneObject& spark = SceneObject::Create("spark");
    spark.AddComponent<ParticleSystem>().EditSettings() = {.rate = 1000, .maxParticles = 200, .lifetime = Vec2(0.5f)};
    spark.AddComponent<TrailRenderer>().Lifetime = 0.5f;

    Material& material = Create<Material>(&BuiltIn::GetShader(BuiltInShader::Unlit));
    material.SetInstancingEnabled(true);
    const std::vector<Mat4> places(Graphics::kMaxInstances);
    PropertyBlock block;
    block.SetColor("_Color", kWhite);
    const auto runFrames = [&] {
        for (int frame = 0; frame < 100; ++frame) {
            spark.GetTransform().SetPosition({frame % 10, 0, 30});
            Graphics::DrawMeshInstanced(BuiltIn::GetMesh(Primitive::Quad), 0, material, places, &block);
            engine.Step();
        }
    };
    runFrames();
    ReportAtMost("allocations in 100 steady frames of a full scene", static_cast<double>(AllocationsOf(runFrames)), 0);
}

VANTOR_BENCHMARK(StaticBatchOfThousandCubes) {
    test::TestEngine engine;
    SceneObject::Create("camera").AddComponent<Camera>();
    StaticBatch::Combine(AddCubes(), SceneObject::Create("root"));
    const std::int64_t before = RenderStats::Get().draws;
    engine.Step();
    ReportAtMost("draws for 1,000 batched cubes of one material",
                 static_cast<double>(RenderStats::Get().draws - before), 1);
}

} // namespace
} // namespace vantor::bench
