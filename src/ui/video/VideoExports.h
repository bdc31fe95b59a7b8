/*
 * Declares the function that makes the video controller available to scripts.
 */
#pragma once

#include "binding/Forward.h"

namespace vantor {

void ExportVideoController(binding::Exports& lua);

} // namespace vantor
