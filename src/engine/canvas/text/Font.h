#pragma once

#include "base/LiveList.h"
#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/canvas/text/TextStyle.h"
#include "engine/world/AssetDecoder.h"

#include <unordered_map>

namespace vantor::engine {

class Font;
class FontFace;

/// Hears about all fonts. It is called in the middle of somebody's layout, so it must not lay out text itself.
class FontListener {
public:
    /// The texture coordinates that the font gave out are void: its atlas grew or was emptied, or it is being
    /// destroyed.
    virtual void OnFontRebuilt(Font& font) = 0;
    virtual void OnDefaultFontChanged() {}

protected:
    virtual ~FontListener() { StopListeningToFonts(); }

    void ListenToFonts();
    void StopListeningToFonts();
    bool IsListeningToFonts() const { return mEntry.IsListed(); }

private:
    LiveListEntry mEntry;
};

/// Both rectangles are empty for a glyph that draws nothing.
struct Glyph {
    /// In pixels from the pen.
    Rect area;
    Rect uv;
};

/// A typeface, and the texture that its glyphs are rendered into as they are asked for.
///
/// A full atlas grows, and at its largest is emptied, so that only the glyphs still in use come back. If those do not
/// fit either, large glyphs are for a while rendered smaller and stretched: a flood of them blurs, and blanks no label.
class Font final : public Asset {
public:
    /// Larger glyphs are rendered at this size and stretched.
    static constexpr int kMaxRenderedSize = 128;

    explicit Font(std::shared_ptr<FontFace> face) : mFace(std::move(face)) {}

    static AssetMaker Decode(Bytes content);

    /// What gDefaultFont names; may be null.
    static Font* GetDefault();
    /// Once a frame, before the canvases are rebuilt.
    static void ReportDefaultChange();
    /// The device's own font, for what must be readable before any content is loaded. Content calls it
    /// "builtin:Font". Null if there is none.
    static Font* GetSystem();

    const FontFace& GetFace() const { return *mFace; }
    /// Always the same object, though its size changes.
    Texture2D& GetTexture();
    /// Changes with each rebuild.
    unsigned GetRevision() const { return mRevision; }

    /// Renders the glyph if it is new, which may rebuild the atlas. `size` is in pixels.
    Glyph GetGlyph(unsigned glyph, int size, FontStyle style);
    /// Renders characters ahead of their use, in the normal style.
    void RequestCharacters(std::u32string_view characters, int size);

    /// How many glyphs the atlas holds.
    std::size_t GetGlyphCount() const { return mGlyphs.size(); }

private:
    struct RenderedGlyph {
        Vec2 offset;
        Rect pixels;
    };

    void OnDestroy() override;

    /// Null if there is no room.
    const RenderedGlyph* FindOrRender(unsigned glyph, int size, FontStyle style);
    bool MakeRoom();
    /// Empties the atlas.
    void Rebuild(int sizeLimit);
    void ReportRebuild();

    std::shared_ptr<FontFace> mFace;
    GlyphAtlas mAtlas;
    std::unordered_map<std::uint64_t, RenderedGlyph> mGlyphs;
    unsigned mRevision = 0;
    int mSizeLimit = kMaxRenderedSize;
    int mFrameEmptied = -1;
    int mFrameOverflowed = -1;
};

} // namespace vantor::engine
