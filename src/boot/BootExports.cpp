#include "boot/BootExports.h"

namespace vantor {

void ExportBootClasses(binding::Exports&) {}

void AddBootTypes(engine::StoredTypes&) {}

} // namespace vantor
