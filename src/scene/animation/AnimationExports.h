#pragma once

#include "binding/Forward.h"

namespace vantor {

/// The animation event listener and the cut-scene players.
void ExportSceneAnimation(binding::Exports& lua);

} // namespace vantor
