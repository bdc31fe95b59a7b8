#include "platform/PlatformExports.h"

namespace vantor {

void ExportPlatformClasses(binding::Exports&) {}

} // namespace vantor
