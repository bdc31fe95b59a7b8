#include "network/NetworkExports.h"

namespace vantor {

void ExportNetworkClasses(binding::Exports&) {}

} // namespace vantor
