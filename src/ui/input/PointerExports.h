/*
 * Declares the script exports and stored types of the pointer classes.
 */
#pragma once

#include "binding/Forward.h"

namespace vantor {

void ExportPointerClasses(binding::Exports& lua);
void AddPointerTypes(engine::StoredTypes& types);

} // namespace vantor
