/*
 * Runs the same loop of SetPosition calls through the binding and through a hand-written
 * equivalent on one booted client, first for time and then for allocations.
 */
#include "support/ScriptBench.h"
#include "support/figures/ScriptFigures.h"

namespace vantor::bench {
namespace {

VANTOR_BENCHMARK(BoundMethod) {
    test::TestClient client;
    client.Boot();
    const test::SetPositionLoops loops = test::MakeSetPositionLoops(200'000);
    // At 0.8 the bound loop must finish in four fifths of the hand-written one's time.
    ReportAtMost("binding: a method of three numbers / the same by hand", TimeRatio(loops.bound, loops.byHand, 40),
                 0.8);
    const test::Cost cost = test::CostOf(loops.bound);
    ReportAtMost("binding: allocations of those calls", cost.allocations + cost.luaBytes, 0);
}

} // namespace
} // namespace vantor::bench
