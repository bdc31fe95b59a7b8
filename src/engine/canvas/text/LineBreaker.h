#pragma once

#include "engine/canvas/text/TextLayout.h"

namespace vantor::engine {

class FontFace;

/// The first half of a layout: measures the characters of a text and divides them into lines. All in pixels.
/// It keeps its lists from one text to the next, so that it seldom allocates.
class LineBreaker {
public:
    struct Measures {
        unsigned glyph = 0;
        /// Of the em, or a placeholder's height.
        int size = 0;
        float advance = 0;
        bool hasGlyph = false;
    };

    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0;
        float ascent = 0;
        float descent = 0;
        /// How far below the top of the text.
        float baseline = 0;
    };

    void Run(std::u32string_view text, const FontFace& face, const TextSettings& settings);

    std::span<const StyledCharacter> GetCharacters() const { return mCharacters; }
    /// One for each character.
    std::span<const Measures> GetMeasures() const { return mMeasures; }
    /// Never empty.
    std::span<const Line> GetLines() const { return mLines; }
    float GetPixelsPerUnit() const { return mPixelsPerUnit; }

private:
    int ToPixelSize(float size) const;
    Measures Measure(const StyledCharacter& character, const FontFace& face) const;
    /// Where the line that starts at `first` ends. Blanks at a wrap stay on the line and lose their advance.
    std::size_t BreakLine(std::size_t first, float limit);
    void AddLine(std::size_t first, std::size_t end, const FontFace& face, const TextSettings& settings);

    std::vector<StyledCharacter> mCharacters;
    std::vector<Measures> mMeasures;
    std::vector<Line> mLines;
    float mPixelsPerUnit = 1;
};

} // namespace vantor::engine
