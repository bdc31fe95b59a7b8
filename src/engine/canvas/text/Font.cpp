/*
 * Renders glyphs on demand into an atlas and remembers where each one lies. GetGlyph looks a glyph
 * up or renders it; when the atlas is full, MakeRoom frees space in ever harsher steps and
 * GetGlyph tries again. Growing or emptying the atlas voids the coordinates given out so far, so
 * it raises the revision and tells every listener. The default and the system font are also kept
 * here.
 */
#include "engine/canvas/text/Font.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Permanent.h"
#include "base/StringMap.h"
#include "engine/canvas/text/DefaultFont.h"
#include "engine/canvas/text/FontFace.h"
#include "engine/render/Texture2D.h"
#include "engine/world/Time.h"

namespace vantor::engine {
namespace {

/// Fonts with Chinese, as Debian and Android install them.
constexpr const char* kSystemFontFiles[] = {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                                            "/system/fonts/NotoSansCJK-Regular.ttc"};

constexpr int kLowestSizeLimit = 16;
/// After this long, the texts that called for a lower limit may be gone.
constexpr int kFramesAtLowLimit = 300;

// The default that listeners were last told of, for comparison with gDefaultFont.
constinit Ref<Font> sReportedDefault;
constinit Ref<Font> sSystem;

LiveList<FontListener>& GetListeners() {
    static auto& listeners = MakePermanent<LiveList<FontListener>>();
    return listeners;
}

} // namespace

void FontListener::ListenToFonts() {
    GetListeners().Add(*this, mEntry);
}

void FontListener::StopListeningToFonts() {
    GetListeners().Remove(mEntry);
}

AssetMaker Font::Decode(Bytes content) {
    // The face is opened right here, but the Font, an engine object, is only created when the
    // returned maker runs.
    return [face = std::make_shared<FontFace>(std::move(content))]() -> Asset& { return Create<Font>(face); };
}

Font* Font::GetDefault() {
    return gDefaultFont.Get();
}

void Font::ReportDefaultChange() {
    // The exchange records the new default before anyone is told, so one change is reported once.
    if (std::exchange(sReportedDefault, gDefaultFont) != gDefaultFont)
        GetListeners().ForEach([](FontListener& listener) { listener.OnDefaultFontChanged(); });
}

Font* Font::GetSystem() {
    // The first file that can be read wins and is kept for later calls.
    for (const char* path : kSystemFontFiles) {
        if (sSystem)
            break;
        if (std::optional<Bytes> content = ReadFile(path)) {
            sSystem = Create<Font>(std::make_shared<FontFace>(std::move(*content)));
            sSystem->SetName("Font");
            sSystem->SetHidden(true);
        }
    }
    return sSystem.Get();
}

Texture2D& Font::GetTexture() {
    if (!mAtlas.GetTexture())
        Rebuild(kMaxRenderedSize);
    return *mAtlas.GetTexture();
}

Glyph Font::GetGlyph(unsigned glyph, int size, FontStyle style) {
    // Rebuild sets mFrameEmptied, so the wait starts anew with each emptying.
    const bool triesFullSize =
        mSizeLimit < kMaxRenderedSize && Time::GetFrameCount() - mFrameEmptied > kFramesAtLowLimit;
    if (triesFullSize || !mAtlas.GetTexture())
        Rebuild(kMaxRenderedSize);

    const RenderedGlyph* rendered = FindOrRender(glyph, size, style);
    // Ends because MakeRoom can only grow, empty or halve so many times in a frame before it
    // returns false. Each retry works out the size again, as the limit may have dropped.
    while (!rendered && MakeRoom())
        rendered = FindOrRender(glyph, size, style);
    if (!rendered)
        return {};
    // Makes up for rendering at a smaller size: 200 pixels under a limit of 128 are stretched by
    // 1.5625.
    const float stretch = static_cast<float>(size) / static_cast<float>(Clamp(size, 1, mSizeLimit));
    const float toUv = 1 / static_cast<float>(mAtlas.GetSize());
    return {Rect::FromMinMax(rendered->offset * stretch, (rendered->offset + rendered->pixels.Size()) * stretch),
            Rect::FromMinMax(rendered->pixels.Min() * toUv, rendered->pixels.Max() * toUv)};
}

const Font::RenderedGlyph* Font::FindOrRender(unsigned glyph, int size, FontStyle style) {
    size = Clamp(size, 1, mSizeLimit);
    // Glyph in the upper 32 bits, size from bit 2, bold in bit 1, italic in bit 0. Bold at size 16
    // gives a lower half of 66. The size is the clamped one, so all sizes above the limit share an
    // entry.
    const std::uint64_t key = std::uint64_t{glyph} << 32 | static_cast<unsigned>(size) << 2 |
                              unsigned{IsBold(style)} << 1 | unsigned{IsItalic(style)};
    if (const RenderedGlyph* known = FindValue(mGlyphs, key))
        return known;
    // Once the atlas has overflowed, only glyphs already in it are served for the rest of the
    // frame, which spares rendering that would find no room.
    if (mFrameOverflowed == Time::GetFrameCount())
        return nullptr;

    const GlyphBitmap bitmap = mFace->Render(glyph, size, style);
    // A blank glyph is remembered as an empty entry. It takes no atlas space and is not rendered
    // again, and it differs from null, which means no room.
    if (bitmap.width == 0 || bitmap.height == 0)
        return &mGlyphs[key];
    const std::optional<Rect> pixels = mAtlas.Add(bitmap);
    // From the pen to the bottom left corner, border included. A bitmap with top 12 and height 15
    // reaches 3 below the baseline.
    const Vec2 offset = Vec2(bitmap.left, bitmap.top - bitmap.height) - Vec2(GlyphAtlas::kBorder);
    return pixels ? &(mGlyphs[key] = {offset, *pixels}) : nullptr;
}

bool Font::MakeRoom() {
    const int frame = Time::GetFrameCount();
    // Growing keeps all glyphs where they are, but texture coordinates are shares of the atlas
    // size and so change.
    if (mAtlas.Grow()) {
        ReportRebuild();
    } else if (mFrameEmptied != frame) {
        Rebuild(mSizeLimit);
    } else if (mSizeLimit > kLowestSizeLimit) {
        // All of it is in use, and emptying alone would have the texts push one another out for ever.
        Rebuild(mSizeLimit / 2);
    } else {
        // The exchange limits the warning to one per frame.
        if (std::exchange(mFrameOverflowed, frame) != frame)
            Log::Warning("Font '{}': more glyphs are in use than its atlas holds", GetName());
        return false;
    }
    return true;
}

void Font::Rebuild(int sizeLimit) {
    mSizeLimit = sizeLimit;
    mFrameEmptied = Time::GetFrameCount();
    mAtlas.Clear();
    // The map is emptied before listeners hear of it. If it held nothing, no coordinates were
    // given out and nobody is told.
    if (!std::exchange(mGlyphs, {}).empty())
        ReportRebuild();
}

void Font::ReportRebuild() {
    ++mRevision;
    GetListeners().ForEach([this](FontListener& listener) { listener.OnFontRebuilt(*this); });
}

void Font::RequestCharacters(std::u32string_view characters, int size) {
    for (const char32_t character : characters)
        GetGlyph(mFace->FindGlyph(character), size, FontStyle::Normal);
}

void Font::OnDestroy() {
    // Reported while the texture still exists; it is released only afterwards.
    ReportRebuild();
    mAtlas.Release();
}

} // namespace vantor::engine
