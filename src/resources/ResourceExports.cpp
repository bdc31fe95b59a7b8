#include "resources/ResourceExports.h"

namespace vantor {

void ExportResourceClasses(binding::Exports&) {}

void AddResourceTypes(engine::StoredTypes&) {}

} // namespace vantor
