#pragma once

#include "base/Geometry.h"
#include "engine/world/Ref.h"

#include <optional>
#include <vector>

namespace vantor::engine {

struct GlyphBitmap;
class Texture2D;

/// Fills a square texture with glyphs, shelf by shelf. It owns the texture, which is white with the glyphs in its
/// alpha.
///
/// Each glyph has a blank border, so filtering never reaches its neighbours and the pixel at (0, 0) stays blank.
class GlyphAtlas {
public:
    static constexpr int kFirstSize = 256;
    /// The largest texture that every device supports.
    static constexpr int kMaxSize = 2048;
    static constexpr int kBorder = 1;

    /// Null until the first Clear, and after Release.
    Texture2D* GetTexture() const;
    int GetSize() const { return mSize; }

    /// Where the glyph was put, in pixels and with its border; nothing if there is no room.
    std::optional<Rect> Add(const GlyphBitmap& glyph);
    /// Doubles the size; glyphs keep their pixels. False at the largest size.
    bool Grow();
    void Clear();
    void Release();

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    Shelf* FindShelf(int width, int height);

    Ref<Texture2D> mTexture;
    int mSize = kFirstSize;
    std::vector<Shelf> mShelves;
};

} // namespace vantor::engine
