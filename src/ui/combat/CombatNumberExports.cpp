#include "ui/combat/CombatNumberExports.h"

#include "binding/Exports.h"
#include "engine/animation/AnimatorController.h"
#include "engine/world/StoredTypes.h"
#include "ui/combat/AtlasData.h"
#include "ui/combat/GPUFont.h"
#include "ui/combat/GpuFont2d.h"
#include "ui/combat/SkarnFont2DManager.h"

namespace vantor {

void ExportCombatNumbers(binding::Exports& lua) {
    lua.Class<GpuFont2d, engine::Component>("VantorClient.GpuFont2d")
        .Method<&GpuFont2d::Start>("Start")
        .Method<&GpuFont2d::CreateFont>("CreateFont")
        .Method<&GpuFont2d::TakeCarrier>("_CreateFont")
        .Field<&GpuFont2d::mgr>("mgr")
        .Field<&GpuFont2d::controllers>("controllers");
}

void AddCombatNumberTypes(engine::StoredTypes& types) {
    types.Add<AtlasData, SkarnFont2DManager, GPUFont, GpuFont2d>();
}

} // namespace vantor
