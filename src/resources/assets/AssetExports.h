/*
 * Lets the resource layer register the asset classes without including their headers.
 */
#pragma once

#include "binding/Forward.h"

namespace vantor {

void ExportAssetManager(binding::Exports& lua);

} // namespace vantor
