#include "ui/root/RootExports.h"

#include "binding/Exports.h"
#include "engine/render/Camera.h"
#include "engine/world/StoredTypes.h"
#include "resources/descriptors/UITemplateDesc.h"
#include "ui/root/LoadingUI.h"
#include "ui/root/UIManager.h"

namespace vantor {

void ExportRootClasses(binding::Exports& lua) {
    lua.Class<UIManager>("VantorClient.UIManager")
        .Static<&UIManager::GetInstance>("GetInstance")
        .Field<&UIManager::ResolutionSize>("ResolutionSize")
        .Method<&UIManager::Start>("Start")
        .Method<&UIManager::GetCamera>("GetCamera")
        .Method<&UIManager::SetUICamBackgroundColor>("SetUICamBackgroundColor")
        .Method<&UIManager::CreateLayout>("CreateLayout")
        .Method<&UIManager::AddToRoot>("AddToRoot")
        .Method<&UIManager::AddToUIRoot>("AddToUIRoot")
        .Method<&UIManager::GetFullScreenUISize>("GetFullScreenUISize")
        .Method<&UIManager::GetUIScaleFactor>("GetUIScaleFactor");
}

void AddRootTypes(engine::StoredTypes& types) {
    types.Add<LoadingUI>();
}

} // namespace vantor
