#include "facade/FacadeExports.h"

namespace vantor {

void ExportFacadeClasses(binding::Exports&) {}

void AddFacadeTypes(engine::StoredTypes&) {}

} // namespace vantor
