#include "rendering/RenderingExports.h"

#include "rendering/TechniqueExports.h"

namespace vantor {

void ExportRenderingClasses(binding::Exports& lua) {
    ExportTechniqueClasses(lua);
}

void AddRenderingTypes(engine::StoredTypes& types) {
    AddTechniqueTypes(types);
}

} // namespace vantor
