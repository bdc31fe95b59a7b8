#pragma once

// The scene layer's script classes, one function for each theme.

#include "binding/Forward.h"

namespace vantor {

void ExportCameraServices(binding::Exports& lua);
void ExportMaps(binding::Exports& lua);
void ExportSceneComponents(binding::Exports& lua);
void ExportSceneDiagnostics(binding::Exports& lua);

} // namespace vantor
