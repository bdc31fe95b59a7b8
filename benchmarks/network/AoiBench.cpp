/*
 * Allows ten times the objects at most four times the time for a move, and no allocations.
 */
#include "support/Measure.h"
#include "support/figures/NetworkFigures.h"

namespace vantor::bench {

VANTOR_BENCHMARK(AreaOfInterest) {
    test::Crowd small(1'000), large(10'000);
    ReportAtMost("a move among 10,000 objects / among 1,000", TimeRatio([&] { large.Move(); }, [&] { small.Move(); }),
                 4);
    // Counted after the timing has already exercised this crowd.
    ReportAtMost("allocations in 40,000 moves", AllocationsOf([&] { large.Move(); }), 0);
}

} // namespace vantor::bench
