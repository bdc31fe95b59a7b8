// The rendering techniques' counted figures, held to their values.
#include "support/figures/TechniqueFigures.h"

#include <gtest/gtest.h>

namespace vantor::test {
namespace {

TEST(TechniqueFigures, UnchangedFramesRecordNoCommandsAgain) {
    EXPECT_EQ(MeasureCommandBuffersRecordedAgain(), 0);
}

// Fewer switchings than the benchmark's thousand: a leak shows in every one of them.
TEST(TechniqueFigures, SwitchingTechniquesLeavesNoObjectBehind) {
    const SwitchingFigures figures = MeasureSwitchingTechniques(20);
    EXPECT_EQ(figures.gpuObjectsWhileOn, 9) << "GPU objects that one switching makes and frees";
    EXPECT_EQ(figures.gpuObjectsGained, 0);
    EXPECT_EQ(figures.engineObjectsGained, 0);
}

TEST(TechniqueFigures, GrassFramesDrawTheirBladesWithoutAllocating) {
    const GrassFigures figures = MeasureGrassDrawPath();
    EXPECT_EQ(figures.bladesDrawn, 86139);
    EXPECT_EQ(figures.allocations, 0u);
}

} // namespace
} // namespace vantor::test
