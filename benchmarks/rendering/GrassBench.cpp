/*
 * Sets the octree's grass query against a test of each blade, then checks how many blades the draw
 * path draws and that it allocates nothing.
 */
#include "support/GrassField.h"
#include "support/Measure.h"
#include "support/TechniqueTest.h"
#include "support/figures/TechniqueFigures.h"

namespace vantor {

VANTOR_BENCHMARK(GrassQuery) {
    skarn_grass::SkarnOcTree tree;
    const std::vector<Mat4> blades = test::SowGrass(tree, 200'000, 256);
    tree.ComputeLowLevel();

    // A player turning on the spot in the middle of the field, with grass drawn to its usual distance.
    std::vector<Frustum> views;
    // Yaw runs from 0 to 315 in steps of 45, which gives eight views.
    for (float yaw = 0; yaw < 360; yaw += 45)
        views.push_back(test::ViewFrom(kUp * 8.0f, FromEuler({0, yaw, 0}) * kForward * 20.0f, 50));

    // Both loops fill this one vector; clear() keeps its capacity, so neither goes on paying for
    // growth.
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
    const test::GrassFigures figures = test::MeasureGrassDrawPath();
    // The figure covers eight frames, so 40,000 blades in total just meet the limit of 5,000 a
    // frame.
    bench::ReportAtLeast("grass, blades drawn in a frame", figures.bladesDrawn / 8.0, 5000);
    bench::ReportAtMost("grass, allocations in 8 whole frames", figures.allocations, 0);
}

} // namespace vantor
