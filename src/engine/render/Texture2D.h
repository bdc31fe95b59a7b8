#pragma once

#include "base/Picture.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Texture.h"

namespace vantor::engine {

class RenderTexture;

/// A texture whose pixels are kept in main memory: `Create<Texture2D>(64, 64)`. A change shows from the next draw
/// on, and only the changed rows are sent to the device.
///
/// A picture file in a bundle is one. For other sampling, content makes a second one from it:
///
///     {"type": "Texture2D", "picture": "soil", "wrapMode": 0, "filterMode": 1, "mipmaps": true}
class Texture2D final : public Texture {
public:
    Texture2D() : Texture2D(1, 1) {}
    /// Starts as all zeros. Throws Error for a bad size, or a format that only render textures have.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::Rgba8, bool mipmaps = false);
    explicit Texture2D(const Picture& picture);

    /// From a PNG or JPEG file. Throws Error.
    static Texture2D& Decode(ByteView file) { return Create<Texture2D>(DecodePicture(file)); }

    /// Another size, all zeros; references to the texture stay good.
    void Resize(int width, int height);

    /// Coordinates are clamped for reading; a write outside does nothing.
    Color GetPixel(int x, int y) const { return Pixels().Get(x, y); }
    void SetPixel(int x, int y, const Color& color) { Pixels().Set(x, y, color); }
    /// Row by row from the bottom.
    std::vector<Color> GetPixels() const { return Pixels().GetAll(); }
    void SetPixels(std::span<const Color> colors) { Pixels().SetAll(colors); }
    /// Raw rows from the bottom, of 1 byte a pixel for Alpha8, 16 for RgbaFloat, else 4. Throws Error if they do
    /// not fill the region or it is not inside.
    void WriteRegion(int x, int y, int width, int height, ByteView bytes) {
        Pixels().Write(x, y, width, height, bytes);
    }
    ByteView GetRawPixels() const { return Pixels().GetBytes(); }
    Picture ToPicture() const;

    /// Takes the size and the content of a render texture.
    void ReadPixels(RenderTexture& source);

    /// Keeps the pixels on the device alone. Reading or writing them then throws Error.
    void MakeUnreadable();
    bool IsReadable() const { return !mPixels.IsEmpty(); }

    void ListFields(FieldVisitor& fields) override;
    void OnFieldsSet() override;
    void OnCopied(const Object& source) override;

private:
    const PixelBuffer& Pixels() const;
    PixelBuffer& Pixels();
    void Upload(GpuTexture& copy, bool isNew) override { mPixels.Upload(copy, 0, isNew); }

    PixelBuffer mPixels;
    Ref<Texture2D> mPicture;
    bool mWantsMipmaps = false;
};

} // namespace vantor::engine
