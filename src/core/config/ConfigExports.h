/*
 * Declares the function that registers the configuration classes with the script binding.
 */
#pragma once

#include "binding/Forward.h"

namespace vantor {

void ExportConfig(binding::Exports& lua);

} // namespace vantor
