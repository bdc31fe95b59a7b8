/*
 * Measures script calls on a transform as multiples of a math.max call, then the allocations of a
 * whole placement loop. The client has to boot and the subject has to exist before any loop is
 * made, because the scripts refer to it.
 */
#include "support/ScriptBench.h"
#include "support/figures/ScriptFigures.h"

namespace vantor::bench {
namespace {

constexpr int kCalls = 200'000;
constexpr int kLongCalls = 1'000'000;

VANTOR_BENCHMARK(FacadePlacement) {
    test::TestClient client;
    client.Boot();
    test::AddPlacementSubject();
    const auto loop = [](std::string_view body) { return MakeScriptLoop(test::kPlacementSetUp, body, kCalls); };
    // Both ratios below divide by this one loop, which looks up max in math on every call.
    const auto reference = loop("math.max(x, y, z)");
    ReportAtMost("facade: t:SetPosition(x, y, z) / math.max(x, y, z)",
                 TimeRatio(loop("t:SetPosition(x, y, z)"), reference, 40), 2.2);
    ReportAtMost("facade: t:GetPosition() / math.max(x, y, z)", TimeRatio(loop("t:GetPosition()"), reference, 40), 2.2);

    // Against the cheapest call there is, so that what finding a member costs shows whole.
    constexpr const char* kUpvalues = "local t, max = Subject, math.max";
    // The capture builds the max loop once, so the three ratios share a divisor. Here max is an
    // upvalue, so the divisor holds no table lookup.
    const auto timeRatio = [max = MakeClosureLoop(kUpvalues, "max(1.5, 2.5, 3.5)", kLongCalls)](std::string_view body) {
        return TimeRatio(MakeClosureLoop(kUpvalues, body, kLongCalls), max, 9);
    };
    ReportAtMost("facade: t:SetPosition(1.5, 2.5, 3.5) / max(1.5, 2.5, 3.5)", timeRatio("t:SetPosition(1.5, 2.5, 3.5)"),
                 1.6);
    ReportAtMost("facade: local x, y, z = t:GetPosition() / max(1.5, 2.5, 3.5)",
                 timeRatio("local x, y, z = t:GetPosition()"), 1.4);
    ReportAtMost("facade: local p = t.parent / max(1.5, 2.5, 3.5)", timeRatio("local p = t.parent"), 2.5);

    const test::Cost cost = test::CostOf(test::MakePlacementLoop());
    // C++ allocations and Lua heap growth are reported apart, so a failure shows which side it
    // came from.
    ReportAtMost("facade: C++ allocations of placement, rotation and ground height", cost.allocations, 0);
    ReportAtMost("facade: bytes that they add to the Lua heap", cost.luaBytes, 0);
}

} // namespace
} // namespace vantor::bench
