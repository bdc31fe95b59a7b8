#include "base/Random.h"
#include "engine/physics/BoxCollider.h"
#include "support/Measure.h"
#include "support/TestEngine.h"

namespace vantor::engine {
namespace {

/// Square ground of tiles at uneven heights.
class Ground {
public:
    explicit Ground(int tilesPerSide) {
        for (int x = 0; x < tilesPerSide; ++x)
            for (int z = 0; z < tilesPerSide; ++z) {
                SceneObject& tile = SceneObject::Create("tile", &mRoot.GetTransform());
                tile.GetTransform().SetPosition({x + 0.5f, RandomFloat(0, 2), z + 0.5f});
                tile.AddComponent<BoxCollider>();
            }
        for (Ray& ray : mRays)
            ray = {{RandomFloat(0, tilesPerSide), 1000, RandomFloat(0, tilesPerSide)}, -kUp};
        mRoot.SetActive(false);
    }

    /// Runs `measure` on rays that fall anywhere on this ground, with no other in the world.
    template <class Measure>
    double Cast(Measure measure) {
        const auto castAll = [&] {
            for (const Ray& ray : mRays)
                benchmark::DoNotOptimize(Physics::Raycast(ray, 1500));
        };
        mRoot.SetActive(true);
        castAll();
        const double figure = measure(castAll);
        mRoot.SetActive(false);
        return figure;
    }

private:
    SceneObject& mRoot = SceneObject::Create("ground");
    std::vector<Ray> mRays{20'000};
};

VANTOR_BENCHMARK(GroundRay) {
    test::TestEngine engine;
    Ground small(10), large(100);
    double smallTime = INFINITY, largeTime = INFINITY;
    for (int round = 0; round < 15; ++round) {
        smallTime = std::min(smallTime, small.Cast(bench::SecondsOf));
        largeTime = std::min(largeTime, large.Cast(bench::SecondsOf));
    }
    bench::ReportAtMost("ground ray among 10,000 colliders / among 100", largeTime / smallTime, 3);
    bench::ReportAtMost("allocations of 20,000 ground rays", large.Cast(bench::AllocationsOf), 0);
}

} // namespace
} // namespace vantor::engine
