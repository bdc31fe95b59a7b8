/*
 * Turns a texture's pixels into the bytes of a TGA file, built front to back in one buffer:
 * header, pixel data, then the version 2 footer. The pixel data is either written plainly or cut
 * into run-length packets, and both ways write colours through the same function. The pixel size
 * is checked before the texture is read, and the helpers count on that check.
 */
#include "facade/EncodeToTGAExtension.h"

#include "binding/Exports.h"
#include "engine/render/Texture2D.h"

namespace vantor {

namespace EncodeToTGAExtension {
namespace {

using Pixels = std::span<const Color32>;

// A packet's first byte keeps seven bits for the length less one, so 127 stands for 128 pixels.
constexpr std::size_t kLongestPacket = 128;
constexpr std::uint8_t kRunFlag = 0x80;
constexpr char kV2Signature[] = "TRUEVISION-XFILE.";

void AppendHeader(Bytes& file, const engine::Texture2D& texture, int bytesPerPixel, bool isCompressed) {
    // Fills the header with zeros, so fields not set below declare no image ID and no colour map.
    // Sizes go low byte first: a width of 300 becomes 44, then 1.
    file.resize(18);
    file[2] = isCompressed ? 10 : 2;
    file[12] = static_cast<std::uint8_t>(texture.GetWidth());
    file[13] = static_cast<std::uint8_t>(texture.GetWidth() >> 8);
    file[14] = static_cast<std::uint8_t>(texture.GetHeight());
    file[15] = static_cast<std::uint8_t>(texture.GetHeight() >> 8);
    file[16] = static_cast<std::uint8_t>(8 * bytesPerPixel);
}

void AppendPixels(Bytes& file, Pixels pixels, int bytesPerPixel) {
    for (const Color32& pixel : pixels) {
        // TGA stores blue first; at 3 bytes a pixel the alpha at the end is left off.
        const std::uint8_t channels[] = {pixel.b, pixel.g, pixel.r, pixel.a};
        file.insert(file.end(), channels, channels + bytesPerPixel);
    }
}

/// A packet is one repeated pixel, or else pixels of which no two neighbours are equal.
void AppendPackets(Bytes& file, Pixels pixels, int bytesPerPixel) {
    while (!pixels.empty()) {
        // Pixels A A A B C C give 0x82 A, then 0x01 B C, then 0x00 C. A plain packet notices a run
        // only at its second pixel, and has taken the first by then.
        const bool isRun = pixels.size() > 1 && pixels[0] == pixels[1];
        std::size_t length = 1;
        while (length < std::min(pixels.size(), kLongestPacket) && (pixels[length] == pixels[length - 1]) == isRun)
            ++length;
        file.push_back(static_cast<std::uint8_t>((isRun ? kRunFlag : 0) + length - 1));
        AppendPixels(file, pixels.first(isRun ? 1 : length), bytesPerPixel);
        pixels = pixels.subspan(length);
    }
}

} // namespace

Bytes EncodeToTGA(engine::Texture2D& self, int bytesPerPixel, Compression compression) {
    if (bytesPerPixel != 3 && bytesPerPixel != 4)
        throw Error("a TGA pixel has 3 or 4 bytes, not {}", bytesPerPixel);
    const Picture picture = self.ToPicture();
    const bool isCompressed = compression == Compression::RLE;

    Bytes file;
    file.reserve(picture.pixels.size() * bytesPerPixel + 64);
    AppendHeader(file, self, bytesPerPixel, isCompressed);
    (isCompressed ? AppendPackets : AppendPixels)(file, picture.pixels, bytesPerPixel);
    file.resize(file.size() + 8); // No extension area and no developer area.
    // The closing null of the array is copied too, since the footer's signature field includes it:
    // 17 characters and the null make 18 bytes.
    file.insert(file.end(), std::begin(kV2Signature), std::end(kV2Signature));
    return file;
}

} // namespace EncodeToTGAExtension

void ExportTgaEncoding(binding::Exports& lua) {
    lua.Extend<engine::Texture2D>()
        .Method<&EncodeToTGAExtension::EncodeToTGA>("EncodeToTGA")
        .Describe(
            "The texture as a TGA file of 3 or 4 bytes a pixel, compressed by runs for 1; other sizes are an error.",
            "bytesPerPixel, compression");
}

} // namespace vantor
