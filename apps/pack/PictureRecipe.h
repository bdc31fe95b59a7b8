#pragma once

#include "base/Bytes.h"

namespace vantor {
class Json;
}

namespace vantor::pack {

/// Paints a PNG file, so that placeholder art need not be kept as binary files:
///
///     {"make": "picture", "size": [64, 32], "grain": 0.01, "layers": [{"color": "#10203080"}, ...]}
///
/// Each layer is painted over those before it. Lengths are pixels, from the bottom left. A layer covers the picture,
/// unless it has one of
///
///     "box": [centre x, centre y, width, height]     with "radius" for its corners, and "angle" in degrees
///     "hills": [mean height, swing, seed]            everything below a ragged skyline
///     "line": [x, y, x, y, ...]                      a stroke through the points, "radius" to either side
///
/// "blur" is the width of its soft edge, and "topColor" shades it from "color" at its bottom up to that. "outline"
/// is the width of a black rim. "grain" is noise over the whole picture. Throws Error.
Bytes PaintPicture(const Json& recipe);

} // namespace vantor::pack
