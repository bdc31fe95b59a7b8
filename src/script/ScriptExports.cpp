#include "script/ScriptExports.h"

namespace vantor {

void ExportScriptClasses(binding::Exports&) {}

} // namespace vantor
