/*
 * Binds GpuFont2d for scripts and registers the four stored types behind the combat numbers.
 * Scripts start numbers through that component alone; carriers, runs and glyphs are worked from
 * its CreateFont. The two functions share no state.
 */
#include "ui/combat/CombatNumberExports.h"

#include "binding/Exports.h"
#include "engine/animation/AnimatorController.h"
#include "engine/world/StoredTypes.h"
#include "ui/combat/AtlasData.h"
#include "ui/combat/GPUFont.h"
#include "ui/combat/GpuFont2d.h"
#include "ui/combat/SkarnFont2DManager.h"

namespace vantor {

// The script name _CreateFont runs TakeCarrier, which starts no number; CreateFont runs the method
// of the same name.
void ExportCombatNumbers(binding::Exports& lua) {
    lua.Class<GpuFont2d, engine::Component>("VantorClient.GpuFont2d")
        .DescribeClass("Where scripts start combat numbers.")
        .Method<&GpuFont2d::Start>("Start")
        .Describe("Takes the manager on the same object, if it has none.")
        .Method<&GpuFont2d::CreateFont>("CreateFont")
        .Describe("Starts a number at a point of the world, with its kind, header, value, way of moving and sign; an "
                  "error without a manager.",
                  "x, y, z, type, headerId, value, animationType, showSign")
        .Method<&GpuFont2d::TakeCarrier>("_CreateFont")
        .Describe("Takes the carrier that the next number will have.")
        .Field<&GpuFont2d::mgr>("mgr")
        .Describe("The manager of the numbers; the one on the same object if nil.")
        .Field<&GpuFont2d::controllers>("controllers")
        .Describe("The ways a number can move, one animator controller each.");
}

// SkarnFontManager is left out because it is abstract: its CreateFont is implemented by
// SkarnFont2DManager.
void AddCombatNumberTypes(engine::StoredTypes& types) {
    types.Add<AtlasData, SkarnFont2DManager, GPUFont, GpuFont2d>();
}

} // namespace vantor
