#pragma once

#include "base/Bytes.h"
#include "engine/canvas/text/TextStyle.h"

#include <memory>

namespace vantor::engine {

/// The coverage of one glyph. `rows` runs from the top down and lasts until the face renders another.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// From the pen, which stands on the baseline, to the bitmap's top left corner.
    int left = 0;
    int top = 0;
    int pitch = 0;
    const std::uint8_t* rows = nullptr;
};

/// The outlines and measures of a font file; of a collection, its first face. Sizes are pixels to the em. It is
/// no engine object, so a loader thread may open one. One thread uses it at a time.
class FontFace {
public:
    /// Throws Error if the content is no scalable font.
    explicit FontFace(Bytes content);
    ~FontFace();

    /// How far a line reaches above its baseline and below it. Neither is negative.
    float GetAscent(int size) const { return std::round(mAscent * static_cast<float>(size)); }
    float GetDescent(int size) const { return std::round(mDescent * static_cast<float>(size)); }

    /// All the characters that the font lacks share glyph 0.
    unsigned FindGlyph(char32_t character) const;
    /// In whole pixels, so that glyphs stay on the pixel grid.
    float GetAdvance(unsigned glyph, int size, FontStyle style) const;
    /// Empty for a glyph that is blank, damaged or out of all proportion to `size`.
    GlyphBitmap Render(unsigned glyph, int size, FontStyle style);

private:
    struct Library;

    Bytes mContent;
    std::unique_ptr<Library> mLibrary;
    float mAscent = 0;
    float mDescent = 0;
    int mRenderSize = 0;
};

} // namespace vantor::engine
