/*
 * Makes the effect-measuring helper available to Lua. The members listed are static, so scripts
 * need no instance and share one list of effects. Most of the figures are constants, kept so that
 * scripts can call them by name.
 */
#include "binding/Exports.h"
#include "scene/SceneThemes.h"
#include "scene/diagnostics/ParticleTestTool.h"

namespace vantor {

void ExportSceneDiagnostics(binding::Exports& lua) {
    // No base class is given, as this is neither a component nor an asset. Two different files are
    // involved: WriteFile and DelFile work on the .xls report in the application data folder,
    // while CreateEffInfoList writes a .txt list to the packaged folder, which DelFile does not
    // remove.
    lua.Class<ParticleTestTool>("VantorClient.ParticleTestTool")
        .DescribeClass(
            "What the scripts' effect-measuring tool needs from the client: the list of effects and a report file.")
        .Field<&ParticleTestTool::effPathArr>("effPathArr")
        .Describe("The effects found by the last CreateEffInfoList.")
        .Static<&ParticleTestTool::GetDrawCalls>("GetDrawCalls")
        .Describe("Always 0.")
        .Static<&ParticleTestTool::GetBatches>("GetBatches")
        .Describe("Always 0.")
        .Static<&ParticleTestTool::GetDynamicBatchedDrawCalls>("GetDynamicBatchedDrawCalls")
        .Describe("Always 0.")
        .Static<&ParticleTestTool::GetDynamicBatches>("GetDynamicBatches")
        .Describe("Always 0.")
        .Static<&ParticleTestTool::GetRenderTime>("GetRenderTime")
        .Describe("Always 0.")
        .Static<&ParticleTestTool::GetFrameTime>("GetFrameTime")
        .Describe("Always 0.")
        .Static<&ParticleTestTool::GetProcessCpuRate>("GetProcessCpuRate")
        .Describe("The process's share of the processor, from the Java side.")
        .Static<&ParticleTestTool::GetAssetSize>("GetAssetSize")
        .Describe("Always 0.", "path")
        .Static<&ParticleTestTool::DelFile>("DelFile")
        .Describe("Deletes the report.")
        .Static<&ParticleTestTool::WriteFile>("WriteFile")
        .Describe("Writes the report, effInfoList.xls in the application data folder; a failure is an error.", "text")
        .Static<&ParticleTestTool::CreateEffInfoList>("CreateEffInfoList")
        .Describe("Lists the effect folders below resources/effect into effInfoList.txt of the packaged folder; a "
                  "failure is an error.");
}

} // namespace vantor
