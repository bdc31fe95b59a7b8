/*
 * Packs glyph bitmaps into one texture, side by side on shelves that are stacked from y 0 upwards.
 * Add finds or opens a shelf, copies the bitmap and returns its place in pixels, border included.
 * Clear creates the texture, so it has to come before the first Add or Grow.
 */
#include "engine/canvas/text/GlyphAtlas.h"

#include "engine/canvas/text/FontFace.h"
#include "engine/render/Texture2D.h"

#include <utility>

namespace vantor::engine {
namespace {

/// Shelf heights are multiples of this, so that glyphs of nearly the same height share a shelf.
constexpr int kShelfStep = 4;

} // namespace

Texture2D* GlyphAtlas::GetTexture() const {
    return mTexture.Get();
}

std::optional<Rect> GlyphAtlas::Add(const GlyphBitmap& glyph) {
    const int width = glyph.width + 2 * kBorder;
    const int height = glyph.height + 2 * kBorder;
    Shelf* shelf = FindShelf(width, height);
    if (!shelf)
        return std::nullopt;
    const int x = std::exchange(shelf->used, shelf->used + width);
    const int y = shelf->y;
    // Bitmap rows run from the top down and texture rows from the bottom up, so row 0 of a glyph
    // 10 high lands 9 above its lowest row.
    for (int row = 0; row < glyph.height; ++row)
        mTexture->WriteRegion(x + kBorder, y + kBorder + glyph.height - 1 - row, glyph.width, 1,
                              {glyph.rows + row * glyph.pitch, static_cast<std::size_t>(glyph.width)});
    return Rect::FromMinMax(Vec2(x, y), Vec2(x + width, y + height));
}

GlyphAtlas::Shelf* GlyphAtlas::FindShelf(int width, int height) {
    // Rounds up to a whole step: 13 becomes 16, and 16 stays.
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : mShelves)
        if (shelf.height == height && shelf.used + width <= mSize)
            return &shelf;
    // A new shelf starts on top of the last one. Null means too wide or no height left, which a
    // larger atlas may solve.
    const int top = mShelves.empty() ? 0 : mShelves.back().y + mShelves.back().height;
    if (width > mSize || top + height > mSize)
        return nullptr;
    return &mShelves.emplace_back(Shelf{top, height});
}

bool GlyphAtlas::Grow() {
    if (mSize == kMaxSize)
        return false;
    const ByteView old = mTexture->GetRawPixels();
    // Copied first, because the view looks into pixels that Resize replaces.
    const Bytes pixels(old.begin(), old.end());
    const int oldSize = std::exchange(mSize, mSize * 2);
    mTexture->Resize(mSize, mSize);
    // Written back at the origin, so places already given out in pixels stay right.
    mTexture->WriteRegion(0, 0, oldSize, oldSize, pixels);
    return true;
}

void GlyphAtlas::Clear() {
    if (!mTexture) {
        mTexture = CreateHidden<Texture2D>(1, 1, TextureFormat::Alpha8);
        mTexture->SetName("Font Texture");
    }
    // The size is kept, so an atlas that has grown stays large when emptied.
    mTexture->Resize(mSize, mSize);
    mShelves.clear();
}

void GlyphAtlas::Release() {
    DestroyNow(mTexture);
}

} // namespace vantor::engine
