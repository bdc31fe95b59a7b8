// What script calls and frames of a booted client cost, held to their values.
#include "support/figures/ScriptFigures.h"

#include <gtest/gtest.h>

namespace vantor::test {
namespace {

class ScriptFigures : public testing::Test {
protected:
    ScriptFigures() { mClient.Boot(); }

    TestClient mClient;
};

TEST_F(ScriptFigures, BoundMethodCallsAllocateNothing) {
    const Cost cost = CostOf(MakeSetPositionLoops(10'000).bound);
    EXPECT_EQ(cost.allocations, 0u);
    EXPECT_EQ(cost.luaBytes, 0);
}

TEST_F(ScriptFigures, PlacingTurningAndGroundHeightAllocateNothing) {
    AddPlacementSubject();
    const Cost cost = CostOf(MakePlacementLoop());
    EXPECT_EQ(cost.allocations, 0u);
    EXPECT_EQ(cost.luaBytes, 0);
}

// Its result tables are the script's, and are allowed for.
TEST_F(ScriptFigures, VisibilityUpdatesAllocateNothingInCode) {
    AddVisibilityManagers();
    EXPECT_EQ(CostOf(MakeTurningVisibilityLoop()).allocations, 0u);
}

TEST(IdleFrameFigures, IdleFramesInPlayAllocateNothing) {
    TestClient client;
    BootIdleClient(client);
    AddIdleObjects(1000);
    const Cost cost = CostOf([&] { client.Step(200); });
    EXPECT_EQ(cost.allocations, 0u);
    EXPECT_EQ(cost.luaBytes, 0);
}

} // namespace
} // namespace vantor::test
