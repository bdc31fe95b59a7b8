/*
 * Keeps a texture's description and its pixels in main memory in step. Whatever changes the size
 * or format calls SetDesc first, which validates it and drops the device's copy, and then builds
 * the pixel buffer from the accepted description. An empty buffer marks the texture as unreadable.
 */
#include "engine/render/Texture2D.h"

#include "base/Error.h"
#include "engine/render/RenderTexture.h"
#include "engine/world/FieldVisitor.h"

#include <utility>

namespace vantor::engine {

// The base is constructed first, so GetDesc already holds a checked size when the buffer is made.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmaps)
    : Texture({width, height, format, mipmaps}), mPixels(GetDesc()), mWantsMipmaps(mipmaps) {}

Texture2D::Texture2D(const Picture& picture) : Texture2D(picture.width, picture.height) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(picture.pixels.data());
    WriteRegion(0, 0, picture.width, picture.height, {bytes, picture.pixels.size() * sizeof(Color32)});
}

void Texture2D::Resize(int width, int height) {
    SetDesc({width, height, GetFormat(), HasMipmaps()});
    mPixels = PixelBuffer(GetDesc());
}

const PixelBuffer& Texture2D::Pixels() const {
    if (!IsReadable())
        throw Error("the texture '{}' is not readable", GetName());
    return mPixels;
}

PixelBuffer& Texture2D::Pixels() {
    // Borrows the readability check of the const overload.
    std::as_const(*this).Pixels();
    return mPixels;
}

Picture Texture2D::ToPicture() const {
    const PixelBuffer& pixels = Pixels();
    Picture picture{GetWidth(), GetHeight()};
    picture.pixels.reserve(static_cast<std::size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.pixels.push_back(ToColor32(pixels.Get(x, y)));
    return picture;
}

void Texture2D::ReadPixels(RenderTexture& source) {
    const std::vector<Color> colors = source.ReadColors();
    // The sizes must agree before SetPixels, as the colours cover the source's size.
    if (source.GetWidth() != GetWidth() || source.GetHeight() != GetHeight())
        Resize(source.GetWidth(), source.GetHeight());
    SetPixels(colors);
}

void Texture2D::MakeUnreadable() {
    // Has to come first: it uploads the pixels, which the next line discards.
    GetGpuTexture();
    mPixels = {};
}

void Texture2D::ListFields(FieldVisitor& fields) {
    Texture::ListFields(fields);
    fields("picture", mPicture);
    fields("mipmaps", mWantsMipmaps);
}

void Texture2D::OnFieldsSet() {
    // Clears the reference while taking it, so the picture is copied once and not held on to.
    if (const Texture2D* picture = std::exchange(mPicture, nullptr).Get())
        OnCopied(*picture);
}

// Size and format come from the original, but mipmaps from this texture's own field.
void Texture2D::OnCopied(const Object& source) {
    const auto& original = static_cast<const Texture2D&>(source);
    // An unreadable original leaves the copy empty, at the same size.
    SetDesc({original.GetWidth(), original.GetHeight(), original.GetFormat(), mWantsMipmaps});
    mPixels = original.IsReadable() ? original.mPixels : PixelBuffer(GetDesc());
}

} // namespace vantor::engine
