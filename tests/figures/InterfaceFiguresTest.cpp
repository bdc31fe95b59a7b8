// The interface's counted figures, held to their values.
#include "support/figures/InterfaceFigures.h"

#include <gtest/gtest.h>

namespace vantor::test {
namespace {

TEST(InterfaceFigures, TwoHundredCombatNumbersAreOneDrawThatAllocatesNothing) {
    const CombatFigures figures = MeasureCombatNumbers();
    EXPECT_EQ(figures.glyphs, 1000);
    EXPECT_EQ(figures.draws, 1);
    EXPECT_EQ(figures.allocations, 0u);
}

TEST(InterfaceFigures, AnimatedEmojiAreNotLaidOutAgain) {
    EXPECT_EQ(MeasureEmojiAnimationLayoutRuns(), 0u);
}

} // namespace
} // namespace vantor::test
