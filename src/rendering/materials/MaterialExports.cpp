#include "rendering/materials/MaterialExports.h"

#include "binding/Exports.h"
#include "rendering/materials/MaterialController.h"
#include "rendering/materials/MaterialManager.h"
#include "resources/descriptors/MaterialDesc.h"
#include "resources/descriptors/ShaderRuleDesc.h"

namespace vantor {

void ExportMaterialStack(binding::Exports& lua) {
    lua.Class<MaterialController, engine::Component>("VantorClient.MaterialController")
        .Method<&MaterialController::SetCommonMaterial>("SetCommonMaterial")
        .Method<&MaterialController::SetMainMaterial>("SetMainMaterial")
        .Method<&MaterialController::ClearAllMaterial>("ClearAllMaterial")
        .Method<&MaterialController::SetCommonMaterialColor>("SetCommonMaterialColor")
        .Method<&MaterialController::DoCommonMaterialColor>("DoCommonMaterialColor")
        .Method<&MaterialController::SetCommonMaterialFloat>("SetCommonMaterialFloat")
        .Method<&MaterialController::DoCommonMaterialFloat>("DoCommonMaterialFloat")
        .Method<&MaterialController::SetCommonMaterialInt>("SetCommonMaterialInt")
        .Method<&MaterialController::DoCommonMaterialInt>("DoCommonMaterialInt")
        .Method<&MaterialController::SetCommonMaterialTex>("SetCommonMaterialTex");

    lua.Class<MaterialManager>("VantorClient.MaterialManager")
        .Static<&MaterialManager::GetInstance>("GetInstance")
        .Method<&MaterialManager::Start>("Start")
        .Method<&MaterialManager::CreateMaterial>("CreateMaterial")
        .Method<&MaterialManager::FreeMaterial>("FreeMaterial")
        .Method<&MaterialManager::ApplyRule>("ApplyRule")
        .Method<&MaterialManager::ClearRule>("ClearRule");
}

} // namespace vantor
