/*
 * Declares the script bindings and the type registration of the combat numbers.
 */
#pragma once

#include "binding/Forward.h"

namespace vantor {

void ExportCombatNumbers(binding::Exports& lua);
void AddCombatNumberTypes(engine::StoredTypes& types);

} // namespace vantor
