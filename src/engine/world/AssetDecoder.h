#pragma once

#include "base/Bytes.h"
#include "engine/world/Object.h"

#include <functional>

namespace vantor::engine {

/// The main-thread half of decoding: creates the asset from what the decoder prepared. It is called at most once
/// and should be quick. The caller names the asset.
using AssetMaker = std::function<Asset&()>;

/// The slow half, which runs on a loader thread and so must not touch any engine object or the graphics device.
/// Both halves throw Error for bad content; the caller adds the file's name. Each file type's own folder defines its
/// decoder, and assets/Decoders.cpp lists them by file ending.
using AssetDecoder = AssetMaker (*)(Bytes content);

} // namespace vantor::engine
