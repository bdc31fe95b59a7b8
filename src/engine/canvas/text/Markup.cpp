/*
 * Turns a text with tags into styled characters, and reads colours. ReadMarkup walks the text
 * once; at a '<' CopyTag lifts out the tag, OpenTags applies it, and the look then in force is
 * copied into the characters that follow. Sizes and colours are stacks, so a closing tag brings
 * back the enclosing value, while bold and italic are counters. Each of the four is kept apart
 * from the others, so tags of different kinds may overlap without being properly nested.
 */
#include "engine/canvas/text/Markup.h"

#include "base/Text.h"

#include <array>

namespace vantor::engine {
namespace {

// This bounds the search at each '<'. The '>' must be found within the buffer's length, so a tag
// can hold up to 254 characters between its brackets; a longer one is shown as text.
constexpr std::size_t kLongestTag = 256;
constexpr float kWidestPlaceholder = 64;

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"black", "#000000"},  {"blue", "#0000ff"},   {"brown", "#a52a2a"}, {"cyan", "#00ffff"},   {"gray", "#808080"},
    {"green", "#008000"},  {"grey", "#808080"},   {"lime", "#00ff00"},  {"navy", "#000080"},   {"magenta", "#ff00ff"},
    {"orange", "#ffa500"}, {"purple", "#800080"}, {"red", "#ff0000"},   {"silver", "#c0c0c0"}, {"teal", "#008080"},
    {"white", "#ffffff"},  {"yellow", "#ffff00"},
};

std::string_view Unquote(std::string_view value) {
    // The length test keeps a single quotation mark from counting as both the opening and the
    // closing one.
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

/// A number, or a percentage of `whole`, kept within 0..highest.
std::optional<float> ParseAmount(std::string_view text, float whole, float highest) {
    const bool isShare = text.ends_with('%');
    // `isShare` counts as 1 here, which cuts off the percent sign. "150%" of a whole of 20 gives
    // 30.
    const std::optional<float> number = ParseNumber<float>(text.substr(0, text.size() - isShare));
    if (!number)
        return std::nullopt;
    return Clamp(isShare ? *number * whole / 100 : *number, 0.0f, highest);
}

/// The value after the last `key`, which is written as " name="; empty if there is none.
std::string_view FindAttribute(std::string_view tag, std::string_view key) {
    const std::size_t at = tag.rfind(key);
    if (at == std::string_view::npos)
        return {};
    tag.remove_prefix(at + key.size());
    // The value ends at a blank or at the slash that closes the tag, so "1.5/" yields "1.5".
    return Unquote(tag.substr(0, tag.find_first_of(" /")));
}

/// What stands between the angle brackets at the start of `text`, in lower case and with '?' for whatever is not
/// ASCII; empty if no tag starts there. The search stops at the next '<', which keeps a whole text linear.
std::string_view CopyTag(std::u32string_view text, std::array<char, kLongestTag>& buffer) {
    // Starts at 1 because text[0] is the '<' itself.
    for (std::size_t i = 1; i < std::min(text.size(), buffer.size()) && text[i] != '<'; ++i) {
        const char32_t c = text[i];
        if (c == '>')
            return {buffer.data(), i - 1};
        buffer[i - 1] = static_cast<char>(c > 127 ? '?' : c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return {};
}

/// The tags that are open at one point of a text.
class OpenTags {
public:
    explicit OpenTags(const CharacterStyle& base) : mBase(base) {}

    // The flags are added to the base style, so tags can make a text bold or italic but cannot
    // take away what the base already has.
    CharacterStyle GetLook() const {
        const int bold = mBold > 0 ? static_cast<int>(FontStyle::Bold) : 0;
        const int italic = mItalic > 0 ? static_cast<int>(FontStyle::Italic) : 0;
        return {mSizes.empty() ? mBase.size : mSizes.back(),
                static_cast<FontStyle>(static_cast<int>(mBase.style) | bold | italic),
                mColors.empty() ? mBase.color : mColors.back()};
    }

    /// False if the tag is unknown, malformed, or closes nothing.
    bool Apply(std::string_view tag) {
        // The counter is positive after the increment, so opening one of these always succeeds.
        if (tag == "b" || tag == "i")
            return ++(tag == "b" ? mBold : mItalic) > 0;
        if (tag == "/b" || tag == "/i")
            return Close(tag == "/b" ? mBold : mItalic);
        if (tag == "/size")
            return Close(mSizes);
        if (tag == "/color")
            return Close(mColors);

        const std::size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? "" : Unquote(tag.substr(equals + 1));
        // A percentage refers to the innermost open size: at a base of 20, two nested tags of 50%
        // give 10 and then 5.
        if (name == "size")
            return Open(mSizes, ParseAmount(value, GetLook().size, kMaxFontSize));
        if (name == "color" && Open(mColors, ParseColor(value))) {
            // The tag's alpha is scaled by that of the base: 128 under a base of 128 becomes 64.
            // The product is computed as an int, so it does not overflow a byte.
            mColors.back().a = static_cast<std::uint8_t>(mColors.back().a * mBase.color.a / 255);
            return true;
        }
        return false;
    }

private:
    // A value that could not be parsed leaves the stack alone, so the matching closing tag will
    // not find an entry for it.
    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value) {
        if (value)
            stack.push_back(*value);
        return value.has_value();
    }
    template <class T>
    static bool Close(std::vector<T>& stack) {
        if (stack.empty())
            return false;
        stack.pop_back();
        return true;
    }
    // The first test guards the decrement, so the depth never falls below zero.
    static bool Close(int& depth) { return depth > 0 && depth-- > 0; }

    CharacterStyle mBase;
    int mBold = 0;
    int mItalic = 0;
    std::vector<float> mSizes;
    std::vector<Color32> mColors;
};

// The look comes by value, so a placeholder's size does not carry over to the text after it. An
// attribute that does not parse leaves the size in force, or an aspect of 1.
StyledCharacter MakePlaceholder(std::string_view tag, int source, CharacterStyle look) {
    look.size = ParseAmount(FindAttribute(tag, " size="), look.size, kMaxFontSize).value_or(look.size);
    const float aspect = ParseAmount(FindAttribute(tag, " width="), 1, kWidestPlaceholder).value_or(1);
    return {StyledCharacter::Kind::Placeholder, U'<', source, look, aspect};
}

} // namespace

void ReadMarkup(std::u32string_view text, const CharacterStyle& base, bool richText, QuadNumbering numbering,
                std::vector<StyledCharacter>& characters) {
    using Kind = StyledCharacter::Kind;
    characters.clear();
    OpenTags tags(base);
    CharacterStyle look = base;
    std::array<char, kLongestTag> buffer;
    std::size_t tagEnd = 0;

    // Entries are counted, not characters of the source, so tag characters use up the limit only
    // if the numbering keeps them.
    for (std::size_t at = 0; at < text.size() && characters.size() < kMaxTextQuads; ++at) {
        const auto source = static_cast<int>(at);
        if (richText && text[at] == '<') {
            const std::string_view tag = CopyTag(text.substr(at), buffer);
            const bool isPlaceholder = tag.starts_with("quad ") || tag == "quad/";
            // `tagEnd` is the index after the '>': a bold tag at 5 has one character and two
            // brackets, which gives 8. A tag that is refused leaves `tagEnd` as it was, so its '<'
            // falls through and is shown.
            if (isPlaceholder || tags.Apply(tag))
                tagEnd = at + tag.size() + 2;
            look = tags.GetLook();
            if (isPlaceholder) {
                // The placeholder stands for the '<'. The rest of its tag lies before `tagEnd` and
                // becomes Tag entries or nothing.
                characters.push_back(MakePlaceholder(tag, source, look));
                continue;
            }
        }
        if (at >= tagEnd)
            characters.push_back({Kind::Shown, text[at], source, look});
        else if (numbering == QuadNumbering::WithTags)
            characters.push_back({Kind::Tag, text[at], source, look});
    }
}

std::optional<Color32> ParseColor(std::string_view text) {
    if (!text.starts_with('#')) {
        // Names must match exactly, in lower case; CopyTag has already lowered those that come
        // from a tag. Each entry starts with '#', so the call goes only one level deeper.
        for (const auto& [name, digits] : kColorNames)
            if (name == text)
                return ParseColor(digits);
        return std::nullopt;
    }
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8)
        return std::nullopt;

    const std::size_t digits = text.size() < 6 ? 1 : 2;
    // Alpha stays at 255 when the text has digits for only three channels.
    std::uint8_t channels[] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size() / digits; ++i) {
        const char* first = text.data() + i * digits;
        // The conversion stops at the first character that is not a hex digit, so anything short
        // of the end means a bad colour, such as "#12g".
        if (std::from_chars(first, first + digits, channels[i], 16).ptr != first + digits)
            return std::nullopt;
        if (digits == 1)
            channels[i] *= 0x11;
    }
    return Color32{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace vantor::engine
