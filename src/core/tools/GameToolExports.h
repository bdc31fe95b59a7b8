#pragma once

#include "binding/Forward.h"

namespace vantor {

void ExportGameTool(binding::Exports& lua);

} // namespace vantor
