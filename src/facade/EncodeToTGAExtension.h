#pragma once

#include "base/Bytes.h"
#include "binding/Forward.h"

namespace vantor::engine {
class Texture2D;
} // namespace vantor::engine

namespace vantor {

namespace EncodeToTGAExtension {

enum class Compression { None, RLE };

/// The texture as a true-colour TGA file, with alpha if `bytesPerPixel` is 4. Throws Error for a size other than
/// 3 or 4, and for a texture that cannot be read.
Bytes EncodeToTGA(engine::Texture2D& self, int bytesPerPixel, Compression compression);

} // namespace EncodeToTGAExtension

void ExportTgaEncoding(binding::Exports& lua);

} // namespace vantor
