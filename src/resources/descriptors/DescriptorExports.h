/*
 * Declares the entry points that register descriptor classes with Lua and stored types.
 */
#pragma once

#include "binding/Forward.h"

namespace vantor {

void ExportDescriptorClasses(binding::Exports& lua);
void AddDescriptorTypes(engine::StoredTypes& types);

} // namespace vantor
