// The link's and the area of interest's counted figures, held to their values.
#include "support/figures/NetworkFigures.h"

#include "support/figures/Allocations.h"

#include <gtest/gtest.h>

namespace vantor::test {
namespace {

TEST(NetworkFigures, ScriptSendsAndEncodingAllocateNothing) {
    const SendFigures figures = MeasureSendAndEncode();
    EXPECT_EQ(figures.sends, 0u);
    EXPECT_EQ(figures.encodes, 0u);
}

TEST(NetworkFigures, MovesInTheAreaOfInterestAllocateNothing) {
    Crowd crowd(10'000);
    EXPECT_EQ(AllocationsOf([&] { crowd.Move(); }), 0u);
}

} // namespace
} // namespace vantor::test
