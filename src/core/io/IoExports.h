/*
 * Declares the function that is handed the Lua exports.
 */
#pragma once

#include "binding/Forward.h"

namespace vantor {

void ExportIo(binding::Exports& lua);

} // namespace vantor
