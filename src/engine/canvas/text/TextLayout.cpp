/*
 * Places the lines of a text in an area and makes one quad for each character. Measure and Build
 * both run the same LineBreaker, which overwrites its lists each time, so a result must be used up
 * before the next run. Positions are computed in pixels with y pointing up, and are converted to
 * the text's units as they are stored.
 */
#include "engine/canvas/text/TextLayout.h"

#include "base/Permanent.h"
#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/LineBreaker.h"

#include <utility>

namespace vantor::engine {
namespace {

using Line = LineBreaker::Line;

/// A line that overhangs the area by less than this many pixels still counts as inside.
constexpr float kHeightTolerance = 1;

// Counts the runs of the line breaker, whether for Measure or for Build.
std::size_t sRunCount = 0;

/// The result holds until the next call.
const LineBreaker& BreakLines(std::u32string_view text, const Font& font, const TextSettings& settings) {
    static LineBreaker& breaker = MakePermanent<LineBreaker>();
    ++sRunCount;
    breaker.Run(text, font.GetFace(), settings);
    return breaker;
}

// How far the line's lower edge lies below the top of the text.
float GetDepth(const Line& line) {
    return line.baseline + line.descent;
}

Rect Scaled(const Rect& rect, float factor) {
    return {rect.x * factor, rect.y * factor, rect.width * factor, rect.height * factor};
}

/// The quad of character `index` with the pen at `pen`, which is in pixels.
TextQuad MakeQuad(const LineBreaker& breaker, std::size_t index, Vec2 pen, Font& font) {
    const StyledCharacter& character = breaker.GetCharacters()[index];
    const LineBreaker::Measures& measures = breaker.GetMeasures()[index];
    Glyph glyph = measures.hasGlyph ? font.GetGlyph(measures.glyph, measures.size, character.look.style) : Glyph{};
    // Without a picture the quad covers the advance instead. A blank thus has a width but no
    // height, a placeholder gets its full box, and a tag or a blank at a wrap has no width at all.
    if (glyph.area.width == 0) {
        const bool isPlaceholder = character.kind == StyledCharacter::Kind::Placeholder;
        glyph.area = {0, 0, measures.advance, isPlaceholder ? static_cast<float>(measures.size) : 0};
    }
    glyph.area.x += pen.x;
    glyph.area.y += pen.y;

    const float toUnits = 1 / breaker.GetPixelsPerUnit();
    return {.area = Scaled(glyph.area, toUnits),
            .uv = glyph.uv,
            .color = character.look.color,
            .penBefore = pen.x * toUnits,
            .penAfter = (pen.x + measures.advance) * toUnits,
            .source = character.source};
}

} // namespace

Vec2 TextLayout::Measure(std::u32string_view text, const Font& font, const TextSettings& settings) {
    const LineBreaker& breaker = BreakLines(text, font, settings);
    float width = 0;
    for (const Line& line : breaker.GetLines())
        width = std::max(width, line.width);
    // The last line's depth is the height of the whole text. Truncation and alignment play no part
    // here.
    return Vec2(width, GetDepth(breaker.GetLines().back())) / breaker.GetPixelsPerUnit();
}

std::size_t TextLayout::GetRunCount() {
    return sRunCount;
}

void TextLayout::Build(std::u32string_view text, Font& font, const TextSettings& settings) {
    const LineBreaker& breaker = BreakLines(text, font, settings);
    const float toUnits = 1 / breaker.GetPixelsPerUnit();
    const Rect area = Scaled(settings.area, breaker.GetPixelsPerUnit());
    std::span<const Line> lines = breaker.GetLines();
    // With an area 50 high and lines that reach down to 20, 40 and 60, the third goes, as 60 is
    // more than 51. Only the view of the lines shrinks; the breaker keeps them all.
    while (settings.truncate && lines.size() > 1 && GetDepth(lines.back()) > area.height + kHeightTolerance)
        lines = lines.first(lines.size() - 1);
    const float height = GetDepth(lines.back());
    // For an area from 0 to 100 and a text 40 high, an alignment of 1 gives a top of 100, 0.5
    // gives 70 and 0 gives 40. Rounding keeps the text on whole pixels.
    const float top = std::round(area.y + (area.height - height) * settings.alignment.y + height);

    // A new glyph may rebuild the atlas under the quads made so far. That happens only a few times a frame.
    unsigned revision = 0;
    do {
        // Read before any glyph is fetched, so that a change during the pass shows at the end and
        // everything is made again. The lines stay valid, as their measures come from the face and
        // not from the atlas.
        revision = font.GetRevision();
        Clear();
        for (const Line& line : lines) {
            // A line wider than the area gives a negative remainder, so a centred one overhangs
            // both sides equally.
            Vec2 pen(std::round(area.x + (area.width - line.width) * settings.alignment.x), top - line.baseline);
            // `first` also serves as an index into the quads, because every character before it
            // has made exactly one.
            mLines.push_back(
                {line.first, pen.x * toUnits, (pen.y + line.ascent) * toUnits, (pen.y - line.descent) * toUnits});
            for (std::size_t i = line.first; i < line.end; ++i) {
                mQuads.emplace_back(MakeQuad(breaker, i, pen, font)).line = static_cast<int>(mLines.size() - 1);
                pen.x += breaker.GetMeasures()[i].advance;
            }
        }
    } while (revision != font.GetRevision());
}

void TextLayout::Clear() {
    mQuads.clear();
    mLines.clear();
}

// `first` and `end` are positions in the text as written, not indices of quads. The search needs
// quads in ascending order of source, as Build makes them.
std::vector<Rect> GetLineBoxes(std::span<const TextQuad> quads, int first, int end) {
    std::vector<Rect> boxes;
    int line = -1;
    auto quad = std::partition_point(quads.begin(), quads.end(), [&](const TextQuad& q) { return q.source < first; });
    for (; quad != quads.end() && quad->source < end; ++quad) {
        const Rect& area = quad->area;
        if (area.width == 0)
            continue;
        if (std::exchange(line, quad->line) != quad->line)
            boxes.push_back(area);
        Rect& box = boxes.back();
        box = Rect::FromMinMax(glm::min(box.Min(), area.Min()), glm::max(box.Max(), area.Max()));
    }
    return boxes;
}

} // namespace vantor::engine
