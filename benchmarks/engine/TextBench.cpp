/*
 * Checks that changing one label among a thousand causes at most three layout runs, and that
 * unchanged labels allocate nothing.
 */
#include "support/Measure.h"
#include "support/figures/EngineFigures.h"

namespace vantor::bench {

VANTOR_BENCHMARK(OneLabelAmongThousand) {
    const test::LabelFigures figures = test::MeasureThousandLabels();
    ReportAtMost("layout runs when one label of 1,000 in a group changes", figures.changeLayoutRuns, 3);
    ReportAtMost("allocations in 100 frames of unchanged labels", figures.steadyAllocations, 0);
}

} // namespace vantor::bench
