#pragma once

#include "base/Color.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vantor {

/// A chat text with its "[e12]" tokens and "<under=#rrggbb>...</under>" spans turned into plain rich text, and where
/// they went. Positions count the characters of the converted text, tags included.
struct EmojiMarkup {
    struct Emoji {
        /// Of its placeholder's tag.
        int position = 0;
        /// The digits as they were written.
        std::string id;
    };

    struct UnderLine {
        int first = 0;
        int end = 0;
        Color32 col32;
    };

    /// The size to leave for an emoji; nothing if there is no such emoji, and then the token stays as text.
    using SizeFinder = std::function<std::optional<Vec2>(std::string_view id)>;

    /// Takes linear time, whatever the text.
    static EmojiMarkup Convert(std::u32string_view text, const SizeFinder& findSize);

    std::u32string text;
    std::vector<Emoji> emoji;
    std::vector<UnderLine> underLines;
};

} // namespace vantor
