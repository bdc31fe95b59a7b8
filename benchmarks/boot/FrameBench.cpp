#include "engine/world/SceneObject.h"
#include "support/ScriptBench.h"
#include "support/figures/ScriptFigures.h"

namespace vantor::bench {
namespace {

VANTOR_BENCHMARK(IdleFrame) {
    test::TestClient client;
    test::BootIdleClient(client);
    const auto frames = [&] { client.Step(2000); };

    test::AddIdleObjects(1000);
    frames();
    ReportAtMost("frame: allocations of 2,000 idle frames in play", AllocationsOf(frames) + LuaHeapGrowthOf(frames), 0);

    // The two cases take turns, so that a stretch of load on the machine disturbs both alike. A round takes a few
    // milliseconds, and the same frames run at one speed for some rounds and at half of it for others; only over a
    // hundred rounds does each case surely meet the faster stretches.
    engine::SceneObject& crowd = engine::SceneObject::Create("crowd");
    test::AddIdleObjects(99'000, &crowd.GetTransform());
    double withMany = INFINITY, withFew = INFINITY;
    for (int round = 0; round < 101; ++round) {
        crowd.SetActive(true);
        withMany = std::min(withMany, SecondsOf(frames));
        crowd.SetActive(false);
        withFew = std::min(withFew, SecondsOf(frames));
    }
    ReportAtMost("frame: with 100,000 idle objects / with 1,000 and the rest switched off", withMany / withFew, 2);
}

} // namespace
} // namespace vantor::bench
