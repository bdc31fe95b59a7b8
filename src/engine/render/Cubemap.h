#pragma once

#include "engine/render/Texture2D.h"

#include <array>

namespace vantor::engine {

enum class CubeFace { PositiveX, NegativeX, PositiveY, NegativeY, PositiveZ, NegativeZ };

/// Six square faces, sampled by direction. Rows are in the device's order for cubes: on the four side faces the
/// first row is the *top* one, so texel (u, v) of +Z, each from -1 to 1, lies in the direction (u, -v, 1).
///
/// Content gives six upright pictures: {"type": "Cubemap", "faces": ["+x", "-x", "+y", "-y", "+z", "-z"]}.
class Cubemap final : public Texture {
public:
    static constexpr int kFaceCount = 6;
    static constexpr int kMaxSize = 2048;

    Cubemap() : Cubemap(1) {}
    /// Throws Error for a bad size, or a format that only render textures have.
    explicit Cubemap(int size, TextureFormat format = TextureFormat::Rgba8, bool mipmaps = false);

    std::vector<Color> GetPixels(CubeFace face) const { return mFaces.at(static_cast<int>(face)).GetAll(); }
    /// Throws Error unless there is one colour for each pixel.
    void SetPixels(CubeFace face, std::span<const Color> colors) { mFaces.at(static_cast<int>(face)).SetAll(colors); }

    void ListFields(FieldVisitor& fields) override;
    void OnFieldsSet() override;
    void OnCopied(const Object& source) override;

private:
    void Upload(GpuTexture& copy, bool isNew) override;

    std::array<PixelBuffer, kFaceCount> mFaces;
    std::array<Ref<Texture2D>, kFaceCount> mPictures;
};

} // namespace vantor::engine
