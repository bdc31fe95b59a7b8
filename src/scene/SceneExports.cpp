#include "scene/SceneExports.h"

namespace vantor {

void ExportSceneClasses(binding::Exports&) {}

void AddSceneTypes(engine::StoredTypes&) {}

} // namespace vantor
