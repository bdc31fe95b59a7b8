#include "support/ScriptBench.h"

namespace vantor::bench {
namespace {

constexpr int kCalls = 200'000;
constexpr int kLongCalls = 1'000'000;
constexpr const char* kSetUp = "local t, x, y, z = Subject, 1.5, 2.5, 3.5";

VANTOR_BENCHMARK(FacadePlacement) {
    test::TestClient client;
    client.Boot();
    test::TestClient::Run(R"(
        Subject = Engine.SceneObject("subject").transform
        Subject.parent = Engine.SceneObject("parent").transform
        Engine.SceneObject("ground"):AddComponent(Engine.BoxCollider)
    )");
    const auto reference = MakeScriptLoop(kSetUp, "math.max(x, y, z)", kCalls);
    ReportAtMost("facade: t:SetPosition(x, y, z) / math.max(x, y, z)",
                 TimeRatio(MakeScriptLoop(kSetUp, "t:SetPosition(x, y, z)", kCalls), reference, 40), 2.2);
    ReportAtMost("facade: t:GetPosition() / math.max(x, y, z)",
                 TimeRatio(MakeScriptLoop(kSetUp, "t:GetPosition()", kCalls), reference, 40), 2.2);

    // Against the cheapest call there is, so that what finding a member costs shows whole.
    constexpr const char* kUpvalues = "local t, max = Subject, math.max";
    const auto timeRatio = [max = MakeClosureLoop(kUpvalues, "max(1.5, 2.5, 3.5)", kLongCalls)](std::string_view body) {
        return TimeRatio(MakeClosureLoop(kUpvalues, body, kLongCalls), max, 9);
    };
    ReportAtMost("facade: t:SetPosition(1.5, 2.5, 3.5) / max(1.5, 2.5, 3.5)", timeRatio("t:SetPosition(1.5, 2.5, 3.5)"),
                 1.6);
    ReportAtMost("facade: local x, y, z = t:GetPosition() / max(1.5, 2.5, 3.5)",
                 timeRatio("local x, y, z = t:GetPosition()"), 1.4);
    ReportAtMost("facade: local p = t.parent / max(1.5, 2.5, 3.5)", timeRatio("local p = t.parent"), 2.5);

    const auto mixture = MakeScriptLoop(kSetUp, R"(
        t:SetGlobalPosition(i, y, z) t:GetGlobalPosition() t:SetPositionY(y) t:SetScale(x, y, z) t:GetScale()
        t:SetRotation(x, i, z) t:GetRotation() t:SetGlobalRotation(x, y, z) t:GetGlobalRotation()
        t:SetLookDir(x, y, z) t:SetLookAt(x, y, z) t:ResetPRS() assert(t:GetHeightByRaycast(0, 0, 1) > 0)
    )",
                                        10'000);
    mixture();
    ReportAtMost("facade: C++ allocations of placement, rotation and ground height", AllocationsOf(mixture), 0);
    ReportAtMost("facade: bytes that they add to the Lua heap", LuaHeapGrowthOf(mixture), 0);
}

} // namespace
} // namespace vantor::bench
