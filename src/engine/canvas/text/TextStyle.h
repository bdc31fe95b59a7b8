#pragma once

#include "base/Math.h"

namespace vantor::engine {

/// One bit for bold and one for italic.
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

constexpr bool IsBold(FontStyle style) {
    return (static_cast<int>(style) & static_cast<int>(FontStyle::Bold)) != 0;
}

constexpr bool IsItalic(FontStyle style) {
    return (static_cast<int>(style) & static_cast<int>(FontStyle::Italic)) != 0;
}

/// No text is set larger, whatever its settings or its tags ask for.
inline constexpr int kMaxFontSize = 500;

/// Which characters of a marked-up text get a quad, and so what a quad's number counts.
enum class QuadNumbering {
    /// Every character as written. Those of tags get empty quads, but for the first of a placeholder's tag.
    WithTags,
    /// Only what is shown; a placeholder is one character.
    WithoutTags,
};

} // namespace vantor::engine
