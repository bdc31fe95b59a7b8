/*
 * Declares the script export and the stored type registration of the text widgets.
 */
#pragma once

#include "binding/Forward.h"

namespace vantor {

void ExportTextWidgets(binding::Exports& lua);
void AddTextWidgetTypes(engine::StoredTypes& types);

} // namespace vantor
