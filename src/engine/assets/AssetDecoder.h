#pragma once

#include "base/Bytes.h"
#include "engine/world/Object.h"

#include <functional>
#include <string_view>

namespace vantor::engine {

/// The main-thread half of decoding: creates the asset from what the decoder prepared. It is called at most once
/// and should be quick. The caller names the asset.
using AssetMaker = std::function<Asset&()>;

/// The slow half, which runs on a loader thread and so must not touch any engine object or the graphics device.
/// Both halves throw Error for bad content; the caller adds the file's name.
using AssetDecoder = AssetMaker (*)(Bytes content);

/// The decoder for a lower-case file ending such as ".png"; null if there is none. Documents (".json") have no
/// decoder, since they refer to other assets: see ObjectReader.
AssetDecoder FindDecoder(std::string_view ending);

} // namespace vantor::engine
