/*
 * Declares the two functions that register the root interface classes.
 */
#pragma once

#include "binding/Forward.h"

namespace vantor {

void ExportRootClasses(binding::Exports& lua);
void AddRootTypes(engine::StoredTypes& types);

} // namespace vantor
