#pragma once

#include "ui/UIExports.h"

namespace vantor {

void ExportCombatNumbers(binding::Exports& lua);
void AddCombatNumberTypes(engine::StoredTypes& types);

} // namespace vantor
