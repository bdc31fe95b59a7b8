#pragma once

#include "engine/physics/Physics.h"
#include "engine/world/SceneObject.h"

#include <cstddef>
#include <cstdint>
#include <vector>

/// The engine's counted figures: what a frame draws, rebuilds and allocates once a scene is steady. Each measurement
/// makes its own engine; the benchmarks print them beside their targets, and the tests hold them to their values.
namespace vantor::test {

/// 1,000 overlapping images on an overlay canvas, showing ten sprites of one atlas.
struct CanvasFigures {
    std::int64_t draws = 0;
    /// Meshes and batches built again in 100 frames of the unchanged canvas.
    std::int64_t rebuilds = 0;
    std::size_t steadyAllocations = 0;
    /// In 100 frames in which one image moves.
    std::size_t movingAllocations = 0;
};
CanvasFigures MeasureThousandImages();

/// Allocations in 100 frames of a scene with every kind of draw: 1,000 cubes, particles, a trail, instanced quads, a
/// depth texture and an image effect. On the null device, since a driver's own allocations would be counted too.
std::size_t MeasureSteadyFullScene();

/// Draws for 1,000 cubes of one material, combined into a static batch.
std::int64_t MeasureBatchedCubes();

/// 1,000 labels in a vertical layout group.
struct LabelFigures {
    /// Layout runs when one of them changes. Laying a label out in a group is up to three: its width, its height and
    /// its mesh.
    std::size_t changeLayoutRuns = 0;
    /// In 100 frames of unchanged labels.
    std::size_t steadyAllocations = 0;
};
LabelFigures MeasureThousandLabels();

/// A square ground of tiles at uneven heights, with 20,000 rays that fall anywhere on it. It stays inactive but while
/// it is cast at, so that several grounds can live in one world.
class Ground {
public:
    explicit Ground(int tilesPerSide);

    /// Runs `measure` on casting all the rays on this ground, with no other in the world, and gives its figure.
    template <class Measure>
    auto Cast(Measure measure) {
        mRoot.SetActive(true);
        CastAll();
        const auto figure = measure([this] { CastAll(); });
        mRoot.SetActive(false);
        return figure;
    }

private:
    void CastAll() const;

    engine::SceneObject& mRoot = engine::SceneObject::Create("ground");
    std::vector<Ray> mRays{20'000};
    /// Kept, so that the casts cannot be left out.
    mutable std::size_t mHits = 0;
};

} // namespace vantor::test
