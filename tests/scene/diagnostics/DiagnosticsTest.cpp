/*
 * Checks two diagnostic tools against small, exact inputs: a listing of effect folders built from
 * files on disk, and a grid that turns a world position into a cell.
 */
#include "engine/world/SceneObject.h"
#include "engine/world/Transform.h"
#include "scene/diagnostics/ParticleTestTool.h"
#include "scene/diagnostics/SceneGridShow.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

class DiagnosticsTest : public testing::Test, public test::TestEngine {};

TEST_F(DiagnosticsTest, TheEffectListHoldsFoldersTwoLevelsDownButForAtlasesAndMeshes) {
    // "deep" lies a level too far down to be listed and "loose" is a file, not a folder.
    for (const char* file : {"skill/fire/deep/a", "buff/haste/a", "ui_atlas/icons/a", "mesh/ring/a", "skill/loose"})
        App.Write(std::string("resources/effect/") + file, "1234");
    // The old content is longer than the new, so a writer that did not truncate the file would
    // leave a visible tail.
    App.Write("packaged/effInfoList.txt", "an older and much longer list than the new one");
    ParticleTestTool::CreateEffInfoList();

    EXPECT_THAT(ParticleTestTool::effPathArr, testing::ElementsAre("effect/buff/haste", "effect/skill/fire"));
    EXPECT_EQ(App.Read("packaged/effInfoList.txt"), "effect/buff/haste\neffect/skill/fire\n");
    // Two files of four bytes each, one of them nested two folders down.
    EXPECT_EQ(ParticleTestTool::GetDirectoryLength(App / "resources/effect/skill"), 8u);
    EXPECT_EQ(ParticleTestTool::GetDirectoryLength(App / "absent"), 0u);
}

TEST_F(DiagnosticsTest, AGridCellHoldsItsNearEdgeAndRowsCountFromTheFarSide) {
    auto& grid = engine::SceneObject::Create("role").AddComponent<SceneGridShow>();
    grid.GetTransform().SetPosition({2.56f, 0, -0.1f});
    grid.SetSceneSize(128, 128);
    Step();
    // The numbers fit cells 1.28 wide: 2.56 lies exactly on an edge and belongs to column 2, and a
    // depth of 128 makes 100 rows, so a point just in front of zero gets 101.
    EXPECT_EQ(std::pair(grid.GetGridX(), grid.GetGridY()), std::pair(2, 101));
}

} // namespace
} // namespace vantor
