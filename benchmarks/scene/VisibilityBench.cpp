#include "support/ScriptBench.h"

namespace vantor::bench {
namespace {

VANTOR_BENCHMARK(Visibility) {
    test::TestClient client;
    client.Boot();
    test::TestClient::Run(R"(
        local object = Engine.SceneObject("camera")
        object.tag = "MainCamera"
        Eye = object:AddComponent(Engine.Camera).transform
        function Fill(index, count)
            local manager = VantorClient.FrustumCullingManager.CreateCullingManager(index, 0)
            manager:RegisterLuaHandler(function() end)
            for id = 1, count do
                local x, z = id % 100 - 50, id // 100 - 50
                manager:AddEntity(id, x, 0, z, x + 1, 1, z + 1)
            end
            return manager
        end
        Few, Many = Fill(1, 100), Fill(2, 10000)
    )");
    ReportAtMost("visibility: a still camera with 10,000 boxes / with 100",
                 TimeRatio(MakeScriptLoop("", "Many:Update()", 50'000), MakeScriptLoop("", "Few:Update()", 50'000)),
                 1.2);

    const auto turning = MakeScriptLoop("", "Eye:SetRotation(0, i * 10, 0) Many:Update()", 72);
    turning();
    ReportAtMost("visibility: allocations besides the result tables, 10,000 boxes", AllocationsOf(turning), 0);
}

} // namespace
} // namespace vantor::bench
