#include "boot/Layers.h"

#include "boot/BootExports.h"
#include "boot/VantorClient.h"
#include "core/CoreExports.h"
#include "engine/Engine.h"
#include "engine/world/SceneObject.h"
#include "engine/world/Scenes.h"
#include "engine/world/StoredTypes.h"
#include "facade/FacadeExports.h"
#include "network/NetworkExports.h"
#include "platform/PlatformExports.h"
#include "rendering/RenderingExports.h"
#include "resources/ResourceExports.h"
#include "scene/SceneExports.h"
#include "script/ScriptExports.h"
#include "script/ScriptManager.h"
#include "ui/UIExports.h"

namespace vantor {
namespace {

constexpr void (*kStoredTypes[])(engine::StoredTypes&) = {
    engine::Engine::AddStoredTypes, AddResourceTypes, AddRenderingTypes, AddUITypes, AddSceneTypes, AddBootTypes,
};

// The script layer comes first: it holds the engine's classes, which the others derive from and extend.
constexpr ScriptManager::ExportStep kExports[] = {
    ExportScriptClasses,    ExportCoreClasses, ExportResourceClasses, ExportNetworkClasses, ExportPlatformClasses,
    ExportRenderingClasses, ExportUIClasses,   ExportSceneClasses,    ExportFacadeClasses,  ExportBootClasses,
};

} // namespace

void ConnectLayers() {
    for (const auto add : kStoredTypes)
        add(engine::StoredTypes::Get());
    ScriptManager::Instance().SetExportSteps(kExports);
    engine::Scenes::Get().BuildDefault = [] {
        engine::SceneObject::Create("VantorClient").AddComponent<VantorClient>();
    };
}

} // namespace vantor
