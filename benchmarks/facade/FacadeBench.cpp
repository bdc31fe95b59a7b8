#include "support/ScriptBench.h"
#include "support/figures/ScriptFigures.h"

namespace vantor::bench {
namespace {

constexpr int kCalls = 200'000;

VANTOR_BENCHMARK(FacadePlacement) {
    test::TestClient client;
    client.Boot();
    test::AddPlacementSubject();
    const auto loop = [](std::string_view body) { return MakeScriptLoop(test::kPlacementSetUp, body, kCalls); };
    const auto reference = loop("math.max(x, y, z)");
    ReportAtMost("facade: t:SetPosition(x, y, z) / math.max(x, y, z)",
                 TimeRatio(loop("t:SetPosition(x, y, z)"), reference, 40), 2.2);
    ReportAtMost("facade: t:GetPosition() / math.max(x, y, z)", TimeRatio(loop("t:GetPosition()"), reference, 40), 2.2);

    const test::Cost cost = test::CostOf(test::MakePlacementLoop());
    ReportAtMost("facade: C++ allocations of placement, rotation and ground height", cost.allocations, 0);
    ReportAtMost("facade: bytes that they add to the Lua heap", cost.luaBytes, 0);
}

} // namespace
} // namespace vantor::bench
