#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderStats.h"
#include "rendering/grass/SkarnGrassCollider.h"
#include "rendering/grass/SkarnGrasses.h"
#include "support/GrassField.h"
#include "support/Measure.h"
#include "support/TechniqueTest.h"

namespace vantor {

VANTOR_BENCHMARK(GrassQuery) {
    skarn_grass::SkarnOcTree tree;
    const std::vector<Mat4> blades = test::SowGrass(tree, 200'000, 256);
    tree.ComputeLowLevel();

    // A player turning on the spot in the middle of the field, with grass drawn to its usual distance.
    std::vector<Frustum> views;
    for (float yaw = 0; yaw < 360; yaw += 45)
        views.push_back(test::ViewFrom(kUp * 8.0f, FromEuler({0, yaw, 0}) * kForward * 20.0f, 50));

    std::vector<Mat4> visible;
    const auto testEachBlade = [&] {
        for (const Frustum& view : views) {
            visible.clear();
            for (const Mat4& blade : blades)
                if (view.Intersects({blade[3], Vec3(0.5f)}))
                    visible.push_back(blade);
        }
    };
    const auto query = [&] {
        for (const Frustum& view : views) {
            visible.clear();
            tree.GetInBounds(true, view, visible);
        }
    };
    bench::ReportAtLeast("grass query, times as fast as testing each blade", bench::TimeRatio(testEachBlade, query), 5);
}

VANTOR_BENCHMARK(GrassDrawPath) {
    using namespace engine;
    test::TestEngine game(DisplayMode::Offscreen, 64, 36);
    Transform& eye = test::TechniqueTest::AddCamera(kUp * 8.0f).GetTransform();
    auto& field = SceneObject::Create("field").AddComponent<skarn_grass::SkarnGrasses>();
    field.GrassTemplate = test::TechniqueTest::AddShaded(Primitive::Quad, "grass", kWhite).GetComponent<MeshRenderer>();
    field.Data = Create<skarn_grass::SkarnGrassesData>();
    test::SowGrass(field.Data->Tree, 200'000, 256);
    for (int i = 0; i < 20; ++i)
        SceneObject::Create("role").AddComponent<skarn_grass::SkarnGrassCollider>();

    const auto turnRound = [&] {
        for (float yaw = 0; yaw < 360; yaw += 45) {
            eye.SetEulerAngles({20, yaw, 0});
            game.Step();
        }
    };
    turnRound();
    bench::ReportAtLeast("grass, blades drawn in a frame", RenderStats::Get().instances / 8.0, 5000);
    bench::ReportAtMost("grass, allocations in 8 whole frames", bench::AllocationsOf(turnRound), 0);
}

} // namespace vantor
