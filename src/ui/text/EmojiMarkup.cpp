#include "ui/text/EmojiMarkup.h"

#include "base/Text.h"
#include "engine/canvas/text/Markup.h"

#include <fmt/core.h>

namespace vantor {
namespace {

constexpr std::u32string_view kEmojiStart = U"[e";
constexpr std::u32string_view kUnderStart = U"<under=#";
constexpr std::u32string_view kUnderEnd = U"</under>";
constexpr std::size_t kColorDigits = 6;
constexpr std::size_t kUnderTagLength = kUnderStart.size() + kColorDigits + 1;

/// The digits of the emoji token that `text` starts with; empty if there is none.
std::u32string_view MatchEmoji(std::u32string_view text) {
    if (!text.starts_with(kEmojiStart))
        return {};
    text.remove_prefix(kEmojiStart.size());
    const std::size_t end = text.find_first_not_of(U"0123456789");
    return end < text.size() && text[end] == ']' ? text.substr(0, end) : U"";
}

/// The "#rrggbb" of the underline tag that `text` starts with; empty if there is none.
std::u32string_view MatchUnderTag(std::u32string_view text) {
    if (!text.starts_with(kUnderStart) || text.size() < kUnderTagLength || text[kUnderTagLength - 1] != '>')
        return {};
    const std::u32string_view color = text.substr(kUnderStart.size() - 1, kColorDigits + 1);
    return color.find_first_not_of(U"0123456789abcdef", 1) == std::u32string_view::npos ? color : U"";
}

} // namespace

EmojiMarkup EmojiMarkup::Convert(std::u32string_view text, const SizeFinder& findSize) {
    EmojiMarkup result;
    std::u32string& converted = result.text;
    // Tags grow as they are converted. Room for that spares a long text its regrowth, which is mostly page faults.
    converted.reserve(3 * text.size());
    const auto here = [&] { return static_cast<int>(converted.size()); };
    // Where the open underline ends. Once a search for an end has failed, all later ones would too.
    std::size_t underEnd = std::u32string_view::npos;
    bool mayHaveUnderEnd = true;

    for (std::size_t at = 0; at < text.size();) {
        const std::u32string_view rest = text.substr(at);
        if (at == underEnd) {
            result.underLines.back().end = here();
            converted += U"</color>";
            underEnd = std::u32string_view::npos;
            at += kUnderEnd.size();
            continue;
        }
        if (const auto color = MatchUnderTag(rest); !color.empty() && mayHaveUnderEnd && underEnd > text.size()) {
            underEnd = text.find(kUnderEnd, at + kUnderTagLength + 1);
            mayHaveUnderEnd = underEnd < text.size();
            if (mayHaveUnderEnd) {
                converted.append(U"<color=").append(color).append(U">");
                result.underLines.push_back({here(), here(), engine::ParseColor(EncodeUtf8(color)).value()});
                at += kUnderTagLength;
                continue;
            }
        }
        if (const auto digits = MatchEmoji(rest); !digits.empty() && result.emoji.size() < engine::kMaxTextQuads) {
            std::string id = EncodeUtf8(digits);
            if (const std::optional<Vec2> size = findSize(id)) {
                result.emoji.push_back({here(), std::move(id)});
                converted +=
                    DecodeUtf8(fmt::format("<quad size={} width={}/>", size->y, size->y > 0 ? size->x / size->y : 0));
                at += kEmojiStart.size() + digits.size() + 1;
                continue;
            }
        }
        converted += text[at++];
    }
    return result;
}

} // namespace vantor
