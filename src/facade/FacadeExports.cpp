#include "facade/FacadeExports.h"

#include "facade/EngineOverrides.h"

namespace vantor {

void ExportFacadeClasses(binding::Exports& lua) {
    ExportEngineOverrides(lua);
}

void AddFacadeTypes(engine::StoredTypes&) {}

} // namespace vantor
