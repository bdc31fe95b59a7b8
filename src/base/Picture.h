#pragma once

#include "base/Bytes.h"
#include "base/Color.h"

namespace vantor {

/// Pixels in memory, row by row from the bottom one up.
struct Picture {
    /// Larger files are refused before any memory is set aside for them.
    static constexpr int kMaxSide = 8192;

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Color32 At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }
};

/// Reads a PNG or a JPEG file, told apart by content. Throws Error.
Picture DecodePicture(ByteView file);

/// These throw Error for an empty picture. The quality is kept within 1..100.
Bytes EncodePng(const Picture& picture, bool withAlpha = true);
Bytes EncodeJpeg(const Picture& picture, int quality);

} // namespace vantor
