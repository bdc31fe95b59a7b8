#include "engine/canvas/text/FontFace.h"

#include "base/Error.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

namespace vantor::engine {
namespace {

/// Bold widens the strokes by this share of the em.
constexpr float kBoldWeight = 1.0f / 24;
/// Italic leans by twelve degrees, in 16.16 fixed point.
constexpr FT_Matrix kItalicShear{0x10000, 0x0366A, 0, 0x10000};
/// In ems. Only a damaged font has larger glyphs or lines.
constexpr int kLargestExtent = 4;
/// Outlines are measured in 64ths of a pixel.
constexpr int kSubpixels = 64;

} // namespace

/// Each face has a library to itself, because a library must not be shared between threads.
struct FontFace::Library {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    ~Library() { FT_Done_FreeType(library); }
};

FontFace::FontFace(Bytes content) : mContent(std::move(content)), mLibrary(std::make_unique<Library>()) {
    if (FT_Init_FreeType(&mLibrary->library))
        throw Error("cannot start the font library");
    FT_Face& face = mLibrary->face;
    if (FT_New_Memory_Face(mLibrary->library, mContent.data(), static_cast<FT_Long>(mContent.size()), 0, &face) ||
        !FT_IS_SCALABLE(face) || face->units_per_EM == 0)
        throw Error("not a scalable font");
    const float em = face->units_per_EM;
    mAscent = Clamp<float>(face->ascender / em, 0, kLargestExtent);
    mDescent = Clamp<float>(-face->descender / em, 0, kLargestExtent);
}

FontFace::~FontFace() = default;

unsigned FontFace::FindGlyph(char32_t character) const {
    return FT_Get_Char_Index(mLibrary->face, character);
}

float FontFace::GetAdvance(unsigned glyph, int size, FontStyle style) const {
    FT_Fixed units = 0;
    if (FT_Get_Advance(mLibrary->face, glyph, FT_LOAD_NO_SCALE, &units) || units <= 0)
        return 0;
    const float ems = static_cast<float>(units) / mLibrary->face->units_per_EM + (IsBold(style) ? kBoldWeight : 0);
    return std::round(ems * static_cast<float>(size));
}

GlyphBitmap FontFace::Render(unsigned glyph, int size, FontStyle style) {
    FT_Face face = mLibrary->face;
    if (size != mRenderSize && FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)))
        return {};
    mRenderSize = size;

    // Light hinting only moves points vertically, which leaves the advances in proportion to the size.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return {};
    FT_GlyphSlot slot = face->glyph;
    if (IsBold(style)) {
        const auto weight = static_cast<FT_Pos>(static_cast<float>(size * kSubpixels) * kBoldWeight);
        FT_Outline_EmboldenXY(&slot->outline, weight, weight / 2);
    }
    if (IsItalic(style))
        FT_Outline_Transform(&slot->outline, &kItalicShear);

    FT_BBox box;
    FT_Outline_Get_CBox(&slot->outline, &box);
    if (std::max(box.xMax - box.xMin, box.yMax - box.yMin) > size * kSubpixels * kLargestExtent ||
        FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL))
        return {};
    return {.width = static_cast<int>(slot->bitmap.width),
            .height = static_cast<int>(slot->bitmap.rows),
            .left = slot->bitmap_left,
            .top = slot->bitmap_top,
            .pitch = slot->bitmap.pitch,
            .rows = slot->bitmap.buffer};
}

} // namespace vantor::engine
