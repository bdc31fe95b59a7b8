/*
 * Declares the script exports and stored types of the layout helpers.
 */
#pragma once

#include "binding/Forward.h"

namespace vantor {

void ExportLayoutHelperClasses(binding::Exports& lua);
void AddLayoutHelperTypes(engine::StoredTypes& types);

} // namespace vantor
