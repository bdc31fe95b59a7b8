/*
 * Times script loops that update the visibility managers and prints the figures beside their
 * targets: a hundred times as many boxes may take at most 1.2 times as long, with no allocations
 * allowed.
 */
#include "support/ScriptBench.h"
#include "support/figures/ScriptFigures.h"

namespace vantor::bench {
namespace {

VANTOR_BENCHMARK(Visibility) {
    test::TestClient client;
    client.Boot();
    test::AddVisibilityManagers();
    ReportAtMost("visibility: a still camera with 10,000 boxes / with 100",
                 TimeRatio(MakeScriptLoop("", "Many:Update()", 50'000), MakeScriptLoop("", "Few:Update()", 50'000)),
                 1.2);
    ReportAtMost("visibility: allocations besides the result tables, 10,000 boxes",
                 test::CostOf(test::MakeTurningVisibilityLoop()).allocations, 0);
}

} // namespace
} // namespace vantor::bench
