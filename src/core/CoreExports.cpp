#include "core/CoreExports.h"

namespace vantor {

void ExportCoreClasses(binding::Exports&) {}

} // namespace vantor
