#pragma once

#include "engine/world/Ref.h"

namespace vantor::engine {

class Font;

/// The font of the texts that have none. Anyone may assign it: they follow before the next drawing.
inline constinit Ref<Font> gDefaultFont;

} // namespace vantor::engine
