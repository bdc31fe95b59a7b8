#pragma once

#include "binding/Forward.h"

namespace vantor {

/// Tells the engine about every class that content may name.
void AddAllStoredTypes();

/// Exports every layer's classes into a new script state.
void ExportAllClasses(binding::Exports& lua);

} // namespace vantor
