#pragma once

#include "ui/UIExports.h"

namespace vantor {

void ExportTextWidgets(binding::Exports& lua);
void AddTextWidgetTypes(engine::StoredTypes& types);

} // namespace vantor
