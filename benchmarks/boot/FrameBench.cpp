#include "support/ScriptBench.h"
#include "support/figures/ScriptFigures.h"

namespace vantor::bench {
namespace {

VANTOR_BENCHMARK(IdleFrame) {
    test::TestClient client;
    test::BootIdleClient(client);
    const auto frames = [&] { client.Step(2000); };
    const auto bestTime = [&] {
        double best = SecondsOf(frames);
        for (int round = 0; round < 30; ++round)
            best = std::min(best, SecondsOf(frames));
        return best;
    };

    test::AddIdleObjects(1000);
    const double withFew = bestTime();
    ReportAtMost("frame: allocations of 2,000 idle frames in play", AllocationsOf(frames) + LuaHeapGrowthOf(frames), 0);
    test::AddIdleObjects(99'000);
    ReportAtMost("frame: with 100,000 idle objects / with 1,000", bestTime() / withFew, 2);
}

} // namespace
} // namespace vantor::bench
