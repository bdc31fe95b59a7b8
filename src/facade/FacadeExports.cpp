#include "facade/FacadeExports.h"

#include "facade/EngineOverrides.h"
#include "facade/ui/InputOperations.h"
#include "facade/ui/LayoutOperations.h"

namespace vantor {

void ExportFacadeClasses(binding::Exports& lua) {
    ExportEngineOverrides(lua);
    ExportLayoutOperations(lua);
    ExportInputOperations(lua);
}

void AddFacadeTypes(engine::StoredTypes&) {}

} // namespace vantor
