/*
 * Checks that unchanged command buffers are not recorded again, and that switching techniques on
 * and off leaves no objects behind.
 */
#include "support/Measure.h"
#include "support/figures/TechniqueFigures.h"

namespace vantor {

VANTOR_BENCHMARK(UnchangedCommandBuffers) {
    bench::ReportAtMost("commands recorded again in 1,000 unchanged frames", test::MeasureCommandBuffersRecordedAgain(),
                        0);
}

VANTOR_BENCHMARK(SwitchingTechniques) {
    const test::SwitchingFigures figures = test::MeasureSwitchingTechniques(1000);
    // This lower limit gives the two zeros below their meaning: a switching that made nothing
    // would pass them too.
    bench::ReportAtLeast("GPU objects that one switching makes and frees", figures.gpuObjectsWhileOn, 8);
    bench::ReportAtMost("GPU objects gained by 1,000 switchings", figures.gpuObjectsGained, 0);
    bench::ReportAtMost("engine objects gained by 1,000 switchings", figures.engineObjectsGained, 0);
}

} // namespace vantor
