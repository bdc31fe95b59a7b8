#include "engine/world/SceneObject.h"
#include "support/ScriptBench.h"

namespace vantor::bench {
namespace {

/// A component with no work to do.
class Idle : public engine::Component {};

void AddIdleObjects(int count) {
    for (int i = 0; i < count; ++i)
        engine::SceneObject::Create("idle").AddComponent<Idle>();
}

VANTOR_BENCHMARK(IdleFrame) {
    test::TestClient client;
    client.WriteScript("main", R"(
        local host, nothing = VantorClient.HostLuaDelegate.initstance, function() end
        host:setLuaToHostTickCallBack(nothing)
        host:setLuaToHostFixedCallBack(nothing)
        host:setLuaToHostLateCallBack(nothing)
        return setmetatable({}, {__index = function() return nothing end})
    )");
    client.Boot();
    const auto frames = [&] { client.Step(2000); };
    const auto bestTime = [&] {
        double best = SecondsOf(frames);
        for (int round = 0; round < 30; ++round)
            best = std::min(best, SecondsOf(frames));
        return best;
    };

    AddIdleObjects(1000);
    const double withFew = bestTime();
    ReportAtMost("frame: allocations of 2,000 idle frames in play", AllocationsOf(frames) + LuaHeapGrowthOf(frames), 0);
    AddIdleObjects(99'000);
    ReportAtMost("frame: with 100,000 idle objects / with 1,000", bestTime() / withFew, 2);
}

} // namespace
} // namespace vantor::bench
