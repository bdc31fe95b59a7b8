#include "ui/UIExports.h"

namespace vantor {

void ExportUIClasses(binding::Exports&) {}

void AddUITypes(engine::StoredTypes&) {}

} // namespace vantor
