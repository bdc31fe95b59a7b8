#pragma once

#include "base/Bytes.h"
#include "base/Color.h"
#include "engine/render/TextureFormat.h"

namespace vantor::engine {

class GpuTexture;

/// The pixels of a texture or of one cube face in main memory, and which rows the device has not seen yet.
class PixelBuffer {
public:
    PixelBuffer() = default;
    /// Starts as all zeros. Throws Error for a format that only render textures have.
    explicit PixelBuffer(const TextureDesc& desc);

    /// 1 for Alpha8, 16 for RgbaFloat, and 4 for both Rgba8 and Rgb8.
    std::size_t GetPixelSize() const;
    bool IsEmpty() const { return mBytes.empty(); }

    /// Coordinates are clamped.
    Color Get(int x, int y) const;
    /// Does nothing outside.
    void Set(int x, int y, const Color& color);
    std::vector<Color> GetAll() const;
    /// Throws Error unless there is one colour for each pixel.
    void SetAll(std::span<const Color> colors);
    /// Throws Error for a region that is not inside, or bytes that do not fill it.
    void Write(int x, int y, int width, int height, ByteView bytes);
    ByteView GetBytes() const { return mBytes; }

    void Upload(GpuTexture& copy, int face, bool everything);

private:
    void MarkChanged(int firstRow, int endRow);

    TextureDesc mDesc;
    Bytes mBytes;
    int mFirstChangedRow = 0;
    int mEndChangedRow = 0;
};

} // namespace vantor::engine
