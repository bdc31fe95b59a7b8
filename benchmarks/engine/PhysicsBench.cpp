/*
 * Compares the time of ground rays over a small and a large field of colliders, then counts the
 * allocations of the large one's rays.
 */
#include "support/Measure.h"
#include "support/TestEngine.h"
#include "support/figures/Allocations.h"
#include "support/figures/EngineFigures.h"

namespace vantor::engine {
namespace {

VANTOR_BENCHMARK(GroundRay) {
    test::TestEngine engine;
    test::Ground small(10), large(100);
    double smallTime = INFINITY, largeTime = INFINITY;
    // The fields take turns and each keeps its fastest round, so a passing load on the machine
    // hardly touches the ratio.
    for (int round = 0; round < 15; ++round) {
        smallTime = std::min(smallTime, small.Cast(bench::SecondsOf));
        largeTime = std::min(largeTime, large.Cast(bench::SecondsOf));
    }
    // A hundred times the colliders may cost 2.5 times the time, which testing each collider in
    // turn could not meet.
    bench::ReportAtMost("ground ray among 10,000 colliders / among 100", largeTime / smallTime, 2.5);
    bench::ReportAtMost("allocations of 20,000 ground rays", large.Cast(test::AllocationsOf), 0);
}

} // namespace
} // namespace vantor::engine
