/*
 * Turns a text into measured characters and lines. Run reads the markup, measures each character
 * with the face, then alternates BreakLine, which finds where a line ends, with AddLine, which
 * sums its width and sets its baseline. That order matters, as BreakLine takes the advance from
 * blanks at a wrap before AddLine adds it up. A line is a range of indices into two parallel
 * lists, characters and measures, and the ranges follow one another without gaps.
 */
#include "engine/canvas/text/LineBreaker.h"

#include "engine/canvas/text/FontFace.h"

namespace vantor::engine {
namespace {

using Kind = StyledCharacter::Kind;

constexpr float kFewestPixelsPerUnit = 1.0f / 16;
constexpr float kMostPixelsPerUnit = 16;
constexpr float kWidestLineSpacing = 100;
constexpr float kBlanksPerTab = 4;
/// A text must fit the width that was measured for it, whatever that lost by rounding.
constexpr float kWidthTolerance = 0.1f;

constexpr std::u32string_view kNeverStartsLine = U"!%),.:;?]}’”…、。〉》」』】！％），．：；？］｝～";
constexpr std::u32string_view kNeverEndsLine = U"([{‘“〈《「『【（［｛";

bool IsBlank(char32_t code) {
    return code == ' ' || code == '\t' || code == U'\u3000';
}

// The tab falls under this too, which is why Measure exempts it.
bool IsInvisible(char32_t code) {
    return code < ' ' || code == 0x7F || code == U'\u200B' || code == U'\uFEFF';
}

/// Ideographs, kana, full-width forms and pictures are words by themselves.
bool StandsAlone(const StyledCharacter& c) {
    return c.kind == Kind::Placeholder || c.code >= 0x2E80;
}

bool MayBreakBetween(const StyledCharacter& before, const StyledCharacter& after) {
    // After a blank the lists below are not consulted, so a line may then start with any
    // character.
    if (IsBlank(before.code))
        return true;
    return (before.code == '-' || StandsAlone(before) || StandsAlone(after)) &&
           kNeverStartsLine.find(after.code) == std::u32string_view::npos &&
           kNeverEndsLine.find(before.code) == std::u32string_view::npos;
}

// A line feed inside a tag has the kind Tag and ends no line.
bool IsLineFeed(const StyledCharacter& c) {
    return c.kind == Kind::Shown && c.code == '\n';
}

} // namespace

void LineBreaker::Run(std::u32string_view text, const FontFace& face, const TextSettings& settings) {
    mPixelsPerUnit = Clamp(settings.pixelsPerUnit, kFewestPixelsPerUnit, kMostPixelsPerUnit);
    ReadMarkup(text, settings.look, settings.richText, settings.numbering, mCharacters);
    mMeasures.clear();
    for (const StyledCharacter& character : mCharacters)
        mMeasures.push_back(Measure(character, face));

    mLines.clear();
    // No width exceeds infinity, so without wrapping only line feeds end a line.
    const float limit = settings.wrap ? settings.area.width * mPixelsPerUnit + kWidthTolerance : INFINITY;
    // BreakLine returns more than `first`, so each round moves on, even if the area is narrower
    // than one character.
    for (std::size_t first = 0; first < mCharacters.size(); first = mLines.back().end)
        AddLine(first, BreakLine(first, limit), face, settings);
    // "a\n" gives two lines, the second empty, and an empty text gives one. Callers rely on there
    // being a last line.
    if (mCharacters.empty() || IsLineFeed(mCharacters.back()))
        AddLine(mCharacters.size(), mCharacters.size(), face, settings);
}

int LineBreaker::ToPixelSize(float size) const {
    // At least one pixel, however small the size. Size 14 at 1.5 pixels per unit gives 21.
    return std::max(1, RoundToInt(Clamp<float>(size, 0, kMaxFontSize) * mPixelsPerUnit));
}

LineBreaker::Measures LineBreaker::Measure(const StyledCharacter& character, const FontFace& face) const {
    const int size = ToPixelSize(character.look.size);
    if (character.kind == Kind::Placeholder)
        return {.size = size, .advance = std::round(static_cast<float>(size) * character.aspect)};
    const bool isTab = character.code == '\t';
    if (character.kind == Kind::Tag || (IsInvisible(character.code) && !isTab))
        return {.size = size};
    // A tab is measured as four spaces; being blank, it gets no glyph of its own.
    const unsigned glyph = face.FindGlyph(isTab ? U' ' : character.code);
    const float advance = face.GetAdvance(glyph, size, character.look.style) * (isTab ? kBlanksPerTab : 1);
    return {glyph, size, advance, !IsBlank(character.code)};
}

// Takes as many characters as fit, then goes back to the last permitted break. With advances of 10
// and a limit of 35, "ab cd" passes the limit at 'c' with 40; the break before 'c' is known by
// then, so the line ends at index 3 and the blank loses its advance, which leaves a width of 20.
std::size_t LineBreaker::BreakLine(std::size_t first, float limit) {
    const StyledCharacter* previous = nullptr;
    std::size_t lastBreak = first;
    float width = 0;
    for (std::size_t i = first; i < mCharacters.size(); ++i) {
        const StyledCharacter& character = mCharacters[i];
        if (IsLineFeed(character))
            return i + 1;
        // Tags and invisible characters are passed over without becoming `previous`, so a tag
        // inside a word does not open a place to break.
        if (mMeasures[i].advance == 0)
            continue;
        width += mMeasures[i].advance;
        // Blanks add to the width but never cause a wrap themselves; they may overhang the limit.
        if (previous && !IsBlank(character.code)) {
            if (MayBreakBetween(*previous, character))
                lastBreak = i;
            if (width > limit) {
                // A word too long for a whole line is cut before the character that no longer
                // fits.
                const std::size_t end = lastBreak > first ? lastBreak : i;
                for (std::size_t j = end;
                     j > first && (mMeasures[j - 1].advance == 0 || IsBlank(mCharacters[j - 1].code)); --j)
                    mMeasures[j - 1].advance = 0;
                return end;
            }
        }
        previous = &character;
    }
    return mCharacters.size();
}

void LineBreaker::AddLine(std::size_t first, std::size_t end, const FontFace& face, const TextSettings& settings) {
    Line line{first, end};
    int largestEm = 0;
    for (std::size_t i = first; i < end; ++i) {
        line.width += mMeasures[i].advance;
        if (mCharacters[i].kind == Kind::Placeholder)
            line.ascent = std::max(line.ascent, static_cast<float>(mMeasures[i].size));
        else if (mCharacters[i].kind == Kind::Shown)
            largestEm = std::max(largestEm, mMeasures[i].size);
    }
    // A line without shown characters takes the text's own size, so it still has a height.
    if (largestEm == 0)
        largestEm = ToPixelSize(settings.look.size);
    line.ascent = std::max(line.ascent, face.GetAscent(largestEm));
    line.descent = face.GetDescent(largestEm);

    const float spacing = Clamp(settings.lineSpacing, 0.0f, kWidestLineSpacing);
    // The spacing scales the whole step between baselines: a descent of 4, an ascent of 16 and a
    // factor of 1.5 give 30 pixels. The first line is not affected by it.
    line.baseline = mLines.empty()
                        ? line.ascent
                        : mLines.back().baseline + std::round((mLines.back().descent + line.ascent) * spacing);
    mLines.push_back(line);
}

} // namespace vantor::engine
