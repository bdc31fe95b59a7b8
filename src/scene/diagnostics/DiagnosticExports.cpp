#include "binding/Exports.h"
#include "scene/SceneThemes.h"
#include "scene/diagnostics/ParticleTestTool.h"

namespace vantor {

void ExportSceneDiagnostics(binding::Exports& lua) {
    lua.Class<ParticleTestTool>("VantorClient.ParticleTestTool")
        .Field<&ParticleTestTool::effPathArr>("effPathArr")
        .Static<&ParticleTestTool::GetDrawCalls>("GetDrawCalls")
        .Static<&ParticleTestTool::GetBatches>("GetBatches")
        .Static<&ParticleTestTool::GetDynamicBatchedDrawCalls>("GetDynamicBatchedDrawCalls")
        .Static<&ParticleTestTool::GetDynamicBatches>("GetDynamicBatches")
        .Static<&ParticleTestTool::GetRenderTime>("GetRenderTime")
        .Static<&ParticleTestTool::GetFrameTime>("GetFrameTime")
        .Static<&ParticleTestTool::GetProcessCpuRate>("GetProcessCpuRate")
        .Static<&ParticleTestTool::GetAssetSize>("GetAssetSize")
        .Static<&ParticleTestTool::DelFile>("DelFile")
        .Static<&ParticleTestTool::WriteFile>("WriteFile")
        .Static<&ParticleTestTool::CreateEffInfoList>("CreateEffInfoList");
}

} // namespace vantor
