#pragma once

#include "binding/Forward.h"

namespace vantor {

void ExportUpdate(binding::Exports& lua);

} // namespace vantor
