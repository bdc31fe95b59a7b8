#pragma once

#include "binding/Forward.h"

namespace vantor {

/// The quality, lighting and fog classes that scripts reach.
void ExportTechniqueClasses(binding::Exports& lua);

/// The components and assets of the shader state, quality, lighting, effects, reflections, weather, grass and sky.
void AddTechniqueTypes(engine::StoredTypes& types);

} // namespace vantor
