#include "boot/Layers.h"

#include "boot/BootExports.h"
#include "core/CoreExports.h"
#include "engine/Engine.h"
#include "engine/world/StoredTypes.h"
#include "facade/FacadeExports.h"
#include "network/NetworkExports.h"
#include "platform/PlatformExports.h"
#include "rendering/RenderingExports.h"
#include "resources/ResourceExports.h"
#include "scene/SceneExports.h"
#include "script/ScriptExports.h"
#include "ui/UIExports.h"

namespace vantor {

void AddAllStoredTypes() {
    engine::StoredTypes& types = engine::StoredTypes::Get();
    engine::Engine::AddStoredTypes(types);
    AddResourceTypes(types);
    AddRenderingTypes(types);
    AddUITypes(types);
    AddSceneTypes(types);
    AddFacadeTypes(types);
    AddBootTypes(types);
}

void ExportAllClasses(binding::Exports& lua) {
    // First, since it holds the engine's classes, which the others derive from and extend.
    ExportScriptClasses(lua);
    ExportCoreClasses(lua);
    ExportResourceClasses(lua);
    ExportNetworkClasses(lua);
    ExportPlatformClasses(lua);
    ExportRenderingClasses(lua);
    ExportUIClasses(lua);
    ExportSceneClasses(lua);
    ExportFacadeClasses(lua);
    ExportBootClasses(lua);
}

} // namespace vantor
