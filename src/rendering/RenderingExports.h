#pragma once

#include "binding/Forward.h"

namespace vantor {

/// Makes this layer's classes available to the scripts.
void ExportRenderingClasses(binding::Exports& lua);

/// This layer's components and assets, as content names them.
void AddRenderingTypes(engine::StoredTypes& types);

} // namespace vantor
