#pragma once

#include "binding/Forward.h"

namespace vantor {

/// Makes this layer's classes available to the scripts.
void ExportSceneClasses(binding::Exports& lua);

/// This layer's components and assets, as content names them.
void AddSceneTypes(engine::StoredTypes& types);

} // namespace vantor
