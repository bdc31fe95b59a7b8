#pragma once

#include "binding/Forward.h"

namespace vantor {

/// Makes this layer's classes available to the scripts.
void ExportFacadeClasses(binding::Exports& lua);

} // namespace vantor
