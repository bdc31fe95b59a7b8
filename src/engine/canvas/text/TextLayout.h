#pragma once

#include "base/Geometry.h"
#include "engine/canvas/text/Markup.h"

#include <span>

namespace vantor::engine {

class Font;

/// Everything besides the text and the font that a layout depends on.
struct TextSettings {
    CharacterStyle look;
    /// Where the text sits in `area`: (0, 0) is the bottom left and (1, 1) the top right.
    Vec2 alignment{0, 1};
    float lineSpacing = 1;
    bool richText = true;
    /// Lines break at the area's width.
    bool wrap = true;
    /// Lines that do not fit the area's height are left out; the first never is.
    bool truncate = false;
    QuadNumbering numbering = QuadNumbering::WithTags;
    Rect area;
    /// Glyphs are rendered for this many pixels to a unit of `area`, and stand on that pixel grid.
    float pixelsPerUnit = 1;
};

/// Where one character is drawn, in the units of the settings' area.
struct TextQuad {
    /// For a blank, a line break or a tag: a stretch of the baseline, without height.
    Rect area;
    /// In the font's texture.
    Rect uv;
    Color32 color;
    /// The pen's x before this character and after it.
    float penBefore = 0;
    float penAfter = 0;
    int line = 0;
    /// The character's position in the text as written.
    int source = 0;
};

/// Where a line of a layout stands, in the units of the settings' area.
struct TextLine {
    std::size_t firstQuad = 0;
    float left = 0;
    float top = 0;
    float bottom = 0;
};

/// Sets a text in lines, giving one quad for each character, in order. Lines break after blanks and hyphens and
/// between Chinese characters, and inside a word only when it fills the line.
class TextLayout {
public:
    /// The size of the whole text, in the area's units. Renders no glyphs.
    static Vec2 Measure(std::u32string_view text, const Font& font, const TextSettings& settings);

    /// How often any text was measured or built; for finding needless work.
    static std::size_t GetRunCount();

    /// The quads' texture coordinates hold until the font next reports a rebuild.
    void Build(std::u32string_view text, Font& font, const TextSettings& settings);
    void Clear();

    std::span<const TextQuad> GetQuads() const { return mQuads; }
    /// After Build there is at least one, even for an empty text.
    std::span<const TextLine> GetLines() const { return mLines; }

private:
    std::vector<TextQuad> mQuads;
    std::vector<TextLine> mLines;
};

/// For each line, the box around those of its quads whose characters stand from `first` up to, but without, `end` in
/// the text as written.
std::vector<Rect> GetLineBoxes(std::span<const TextQuad> quads, int first, int end);

} // namespace vantor::engine
