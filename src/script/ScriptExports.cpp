#include "script/ScriptExports.h"

#include "script/HostExports.h"
#include "script/engine/EngineExports.h"

namespace vantor {

void ExportScriptClasses(binding::Exports& lua) {
    ExportWorld(lua);
    ExportRenderAssets(lua);
    ExportRenderers(lua);
    ExportCameras(lua);
    ExportInput(lua);
    ExportAssets(lua);
    ExportTweens(lua);
    ExportAnimation(lua);
    ExportAudio(lua);
    ExportNavigation(lua);
    ExportPhysics(lua);
    ExportCanvas(lua);
    ExportLayout(lua);
    ExportControls(lua);
    ExportVideo(lua);
    ExportWeb(lua);
    ExportText(lua);

    ExportScriptHost(lua);
}

} // namespace vantor
