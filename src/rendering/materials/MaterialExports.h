/*
 * Declares the call that exposes the material stack to scripts.
 */
#pragma once

#include "binding/Forward.h"

namespace vantor {

void ExportMaterialStack(binding::Exports& lua);

} // namespace vantor
