#pragma once

#include "engine/world/AssetDecoder.h"

#include <string_view>

namespace vantor::engine {

/// The decoder for a lower-case file ending such as ".png"; null if there is none. Documents (".json") have no
/// decoder, since they refer to other assets: see ObjectReader.
AssetDecoder FindDecoder(std::string_view ending);

} // namespace vantor::engine
