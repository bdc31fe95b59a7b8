#pragma once

#include "engine/world/Component.h"

namespace vantor {

/// A marker that layouts carry for the editing tools. It does nothing in the game.
class UILineDebug : public engine::Component {};

} // namespace vantor
