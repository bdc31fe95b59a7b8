/*
 * Stores pixels as rows of bytes and tracks one span of changed rows for the device. Set and Write
 * widen that span through MarkChanged, and Upload sends it and empties it. Get and Set convert
 * between Color and the stored format, while Write takes bytes that are already in it.
 */
#include "engine/render/PixelBuffer.h"

#include "base/Error.h"
#include "engine/render/device/Device.h"

#include <cstring>
#include <utility>

namespace vantor::engine {

PixelBuffer::PixelBuffer(const TextureDesc& desc) : mDesc(desc) {
    // Relies on the order of TextureFormat: what comes after RgbaFloat is for render textures
    // only.
    if (desc.format > TextureFormat::RgbaFloat)
        throw Error("only a render texture can have the format {}", static_cast<int>(desc.format));
    mBytes.resize(GetPixelSize() * desc.width * desc.height);
}

std::size_t PixelBuffer::GetPixelSize() const {
    return mDesc.format == TextureFormat::Alpha8      ? 1
           : mDesc.format == TextureFormat::RgbaFloat ? sizeof(Color)
                                                      : sizeof(Color32);
}

Color PixelBuffer::Get(int x, int y) const {
    // In a 4 x 3 buffer, (9, 1) is read as (3, 1), which is index 7.
    const std::size_t index = Clamp(y, 0, mDesc.height - 1) * mDesc.width + Clamp(x, 0, mDesc.width - 1);
    const std::uint8_t* pixel = &mBytes[index * GetPixelSize()];
    switch (mDesc.format) {
    case TextureFormat::Alpha8: return ToColor(Color32{255, 255, 255, *pixel});
    case TextureFormat::Rgb8: return ToColor(Color32{pixel[0], pixel[1], pixel[2], 255});
    case TextureFormat::Rgba8: return ToColor(Color32{pixel[0], pixel[1], pixel[2], pixel[3]});
    default:
        Color color;
        std::memcpy(&color, pixel, sizeof color);
        return color;
    }
}

void PixelBuffer::Set(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= mDesc.width || y >= mDesc.height)
        return;
    const Color32 bytes = ToColor32(color);
    // Points at the first byte to store: the alpha alone for Alpha8, four bytes from `r` on for
    // the other byte formats. Rgb8 stores the alpha too, but Get ignores it.
    const void* value = mDesc.format == TextureFormat::RgbaFloat ? static_cast<const void*>(&color)
                        : mDesc.format == TextureFormat::Alpha8  ? &bytes.a
                                                                 : &bytes.r;
    std::memcpy(&mBytes[GetPixelSize() * (y * mDesc.width + x)], value, GetPixelSize());
    MarkChanged(y, y + 1);
}

std::vector<Color> PixelBuffer::GetAll() const {
    std::vector<Color> colors;
    colors.reserve(mBytes.size() / GetPixelSize());
    for (int y = 0; y < mDesc.height; ++y)
        for (int x = 0; x < mDesc.width; ++x)
            colors.push_back(Get(x, y));
    return colors;
}

void PixelBuffer::SetAll(std::span<const Color> colors) {
    if (colors.size() != mBytes.size() / GetPixelSize())
        throw Error("{} colours do not fill {} x {} pixels", colors.size(), mDesc.width, mDesc.height);
    for (int i = 0; const Color& color : colors) {
        // Goes row by row from y = 0, the order of GetAll: at width 4, colour 6 lands on (2, 1).
        Set(i % mDesc.width, i / mDesc.width, color);
        ++i;
    }
}

void PixelBuffer::Write(int x, int y, int width, int height, ByteView bytes) {
    // Once none of the four is negative, subtracting x cannot overflow, as x + width could.
    if (std::min({x, y, width, height}) < 0 || width > mDesc.width - x || height > mDesc.height - y)
        throw Error("the region is not inside the texture");
    const std::size_t rowSize = GetPixelSize() * width;
    if (bytes.size() != rowSize * height)
        throw Error("{} bytes do not fill {} x {} pixels", bytes.size(), width, height);
    // An empty region may start at the very end, where indexing mBytes would be out of range.
    if (bytes.empty())
        return;
    for (int row = 0; row < height; ++row)
        std::memcpy(&mBytes[GetPixelSize() * ((y + row) * mDesc.width + x)], &bytes[rowSize * row], rowSize);
    MarkChanged(y, y + height);
}

void PixelBuffer::MarkChanged(int firstRow, int endRow) {
    // An end of 0 means that nothing is pending and the first row is stale. Marking [2, 3) and
    // then [7, 8) gives [2, 8), unchanged rows included.
    mFirstChangedRow = mEndChangedRow == 0 ? firstRow : std::min(mFirstChangedRow, firstRow);
    mEndChangedRow = std::max(mEndChangedRow, endRow);
}

void PixelBuffer::Upload(GpuTexture& copy, int face, bool everything) {
    if (everything && !IsEmpty())
        MarkChanged(0, mDesc.height);
    if (mEndChangedRow == 0)
        return;
    // The exchange empties the span but leaves mFirstChangedRow alone, which the other arguments
    // still read.
    copy.Write(face, mFirstChangedRow, std::exchange(mEndChangedRow, 0) - mFirstChangedRow,
               &mBytes[GetPixelSize() * mDesc.width * mFirstChangedRow]);
    ++RenderStats::Get().textureUploads;
}

} // namespace vantor::engine
