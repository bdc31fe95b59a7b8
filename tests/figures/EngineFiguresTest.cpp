// The engine's counted figures, held to their values: a change in either direction is a change of behaviour to look
// at, and to take up here if it is meant.
#include "support/figures/EngineFigures.h"

#include "support/TestEngine.h"
#include "support/figures/Allocations.h"

#include <gtest/gtest.h>

namespace vantor::test {
namespace {

TEST(EngineFigures, ThousandImagesOfOneAtlasDrawOnceAndRestWithoutAllocating) {
    const CanvasFigures figures = MeasureThousandImages();
    EXPECT_EQ(figures.draws, 1);
    EXPECT_EQ(figures.rebuilds, 0) << "meshes and batches built again in unchanged frames";
    EXPECT_EQ(figures.steadyAllocations, 0u) << "in unchanged frames";
    EXPECT_EQ(figures.movingAllocations, 0u) << "in frames in which one image moves";
}

TEST(EngineFigures, SteadyFramesOfEveryKindOfDrawAllocateNothing) {
    EXPECT_EQ(MeasureSteadyFullScene(), 0u);
}

TEST(EngineFigures, ThousandBatchedCubesAreOneDraw) {
    EXPECT_EQ(MeasureBatchedCubes(), 1);
}

TEST(EngineFigures, OneChangedLabelAmongThousandIsLaidOutAlone) {
    const LabelFigures figures = MeasureThousandLabels();
    EXPECT_EQ(figures.changeLayoutRuns, 3u) << "its width, its height and its mesh";
    EXPECT_EQ(figures.steadyAllocations, 0u) << "in frames of unchanged labels";
}

TEST(EngineFigures, GroundRaysAllocateNothing) {
    TestEngine engine;
    Ground ground(100);
    EXPECT_EQ(ground.Cast(AllocationsOf), 0u);
}

} // namespace
} // namespace vantor::test
