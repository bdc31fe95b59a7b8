/*
 * Holds four figures from a single measurement of a canvas to upper limits: one draw, then no
 * rebuilds and no allocations, even in frames where an image moves.
 */
#include "support/Measure.h"
#include "support/figures/EngineFigures.h"

namespace vantor::bench {

VANTOR_BENCHMARK(CanvasOfThousandImages) {
    const test::CanvasFigures figures = test::MeasureThousandImages();
    ReportAtMost("draws for 1,000 images of one atlas", figures.draws, 1);
    ReportAtMost("rebuilds in 100 frames of an unchanged canvas", figures.rebuilds, 0);
    ReportAtMost("allocations in those frames", figures.steadyAllocations, 0);
    ReportAtMost("allocations in 100 frames in which one image moves", figures.movingAllocations, 0);
}

} // namespace vantor::bench
