#pragma once

#include "base/Color.h"
#include "engine/canvas/text/TextStyle.h"

#include <optional>
#include <string_view>
#include <vector>

namespace vantor::engine {

/// How a character is set: the text's own look, or what its tags make of it.
struct CharacterStyle {
    /// In the text's own units.
    float size = 14;
    FontStyle style = FontStyle::Normal;
    Color32 color{255, 255, 255, 255};
};

/// One character of a text after its tags were read. Each becomes one quad.
struct StyledCharacter {
    enum class Kind : std::uint8_t {
        Shown,
        /// A blank box on the baseline, `look.size` high, that somebody else fills with a picture.
        Placeholder,
        /// Part of a tag: takes no room.
        Tag,
    };

    Kind kind = Kind::Shown;
    char32_t code = 0;
    /// Its position in the text as written, in characters.
    int source = 0;
    CharacterStyle look;
    /// A placeholder's width over its height.
    float aspect = 1;
};

/// What comes after this many quads is left out, so that no text can exhaust the memory.
inline constexpr std::size_t kMaxTextQuads = 16000;

/// Replaces the content of `characters` by those of the text. The time taken is linear, whatever the text.
///
/// Rich text knows <b>, <i>, <size=20>, <color=#ff8800> and their closing tags, and <quad size=20 width=1.5/>.
/// Numbers may be percentages, of the size in force. A tag left open holds to the end; anything else that looks
/// like a tag is shown as it stands. A colour tag keeps the fade of `base`.
void ReadMarkup(std::u32string_view text, const CharacterStyle& base, bool richText, QuadNumbering numbering,
                std::vector<StyledCharacter>& characters);

/// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa", or a basic name such as "red".
std::optional<Color32> ParseColor(std::string_view text);

} // namespace vantor::engine
