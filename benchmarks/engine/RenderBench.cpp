/*
 * Holds two measured scenes to limits: no allocations once a full scene is steady, and one draw
 * for a thousand batched cubes.
 */
#include "support/Measure.h"
#include "support/figures/EngineFigures.h"

namespace vantor::bench {

VANTOR_BENCHMARK(SteadyFrameOfEveryKindOfDraw) {
    ReportAtMost("allocations in 100 steady frames of a full scene", test::MeasureSteadyFullScene(), 0);
}

VANTOR_BENCHMARK(StaticBatchOfThousandCubes) {
    ReportAtMost("draws for 1,000 batched cubes of one material", test::MeasureBatchedCubes(), 1);
}

} // namespace vantor::bench
