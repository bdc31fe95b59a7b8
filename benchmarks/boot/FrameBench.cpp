#include "engine/world/SceneObject.h"
#include "support/ScriptBench.h"

namespace vantor::bench {
namespace {

/// A component with no work to do.
class Idle : public engine::Component {};

void AddIdleObjects(int count, engine::Transform* parent = nullptr) {
    for (int i = 0; i < count; ++i)
        engine::SceneObject::Create("idle", parent).AddComponent<Idle>();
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

    AddIdleObjects(1000);
    frames();
    ReportAtMost("frame: allocations of 2,000 idle frames in play", AllocationsOf(frames) + LuaHeapGrowthOf(frames), 0);

    // The two cases take turns, so that a stretch of load on the machine disturbs both alike.
    engine::SceneObject& crowd = engine::SceneObject::Create("crowd");
    AddIdleObjects(99'000, &crowd.GetTransform());
    double withMany = INFINITY, withFew = INFINITY;
    for (int round = 0; round < 31; ++round) {
        crowd.SetActive(true);
        withMany = std::min(withMany, SecondsOf(frames));
        crowd.SetActive(false);
        withFew = std::min(withFew, SecondsOf(frames));
    }
    ReportAtMost("frame: with 100,000 idle objects / with 1,000 and the rest switched off", withMany / withFew, 2);
}

} // namespace
} // namespace vantor::bench
