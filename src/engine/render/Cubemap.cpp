/*
 * Keeps six square faces of pixels and uploads them one by one. Faces from content arrive as six
 * pictures, which OnFieldsSet checks and copies into the pixel buffers.
 */
#include "engine/render/Cubemap.h"

#include "base/Error.h"
#include "engine/world/FieldVisitor.h"

#include <utility>

namespace vantor::engine {

Cubemap::Cubemap(int size, TextureFormat format, bool mipmaps) : Texture({size, size, format, mipmaps, true}) {
    if (size > kMaxSize)
        throw Error("a cubemap of {} pixels a side is larger than {}", size, kMaxSize);
    mFaces.fill(PixelBuffer(GetDesc()));
}

void Cubemap::ListFields(FieldVisitor& fields) {
    Texture::ListFields(fields);
    fields("faces", mPictures);
}

void Cubemap::OnFieldsSet() {
    // Taking the pictures out lets go of them on every path, also when the check below throws.
    // Without a first picture the present faces stay.
    const auto pictures = std::exchange(mPictures, {});
    if (!pictures[0])
        return;
    const int size = pictures[0]->GetWidth();
    for (const Ref<Texture2D>& picture : pictures)
        if (!picture || picture->GetWidth() != size || picture->GetHeight() != size || size > kMaxSize)
            throw Error("a cubemap needs six square pictures of one size, {} at most", kMaxSize);

    // The buffers take their size from the description, so it has to change first.
    SetDesc({.width = size, .height = size, .cube = true});
    mFaces.fill(PixelBuffer(GetDesc()));
    for (int face = 0; face < kFaceCount; ++face)
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                mFaces[face].Set(x, size - 1 - y, pictures[face]->GetPixel(x, y));
}

void Cubemap::OnCopied(const Object& source) {
    const auto& original = static_cast<const Cubemap&>(source);
    SetDesc(original.GetDesc());
    mFaces = original.mFaces;
}

void Cubemap::Upload(GpuTexture& copy, bool isNew) {
    for (int face = 0; face < kFaceCount; ++face)
        mFaces[face].Upload(copy, face, isNew);
}

} // namespace vantor::engine
