#pragma once

namespace vantor::engine {

enum class TextureFormat {
    Rgba8,
    /// Alpha always reads 1.
    Rgb8,
    /// One byte of coverage, sampled as white with that alpha. Not for render textures.
    Alpha8,
    /// Four 32-bit floats.
    RgbaFloat,
    // The rest are for render textures only.
    RgbaHalf,
    R8,
    Rgb565,
    /// No colour: sampling gives the depth buffer's value in red.
    Depth,
};

/// What cameras with a high dynamic range draw into.
inline constexpr TextureFormat kDefaultHdrFormat = TextureFormat::RgbaHalf;

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp, Mirror };

/// What the device needs to know of a texture: its size, format and uses.
struct TextureDesc {
    int width = 1;
    int height = 1;
    TextureFormat format = TextureFormat::Rgba8;
    /// Made anew whenever the content has changed.
    bool mipmaps = false;
    bool cube = false;
    /// Whether it can be drawn into and, if so, whether with a depth and stencil buffer.
    bool target = false;
    bool depthBuffer = false;

    bool operator==(const TextureDesc&) const = default;
};

} // namespace vantor::engine
