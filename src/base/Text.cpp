/*
 * Byte-level text helpers that return either views into the caller's text or new strings. Trim,
 * Split, SplitLines and SkipByteOrderMark only narrow or cut views, so the text passed in must
 * outlive their results. Case folding goes through one ASCII-only function, on which the
 * comparison, the edit distance and ParseBool rest. The UTF-8 functions accept any input and put
 * U+FFFD in place of what is invalid.
 */
#include "base/Text.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <numeric>

namespace vantor {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

char LowerOf(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // Text of blanks alone has no first character to keep, and substr would throw for a start at
    // npos.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // With a comma as separator, ",a," gives an empty piece, "a" and, from the push after the
    // loop, another empty piece.
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines = Split(SkipByteOrderMark(text), '\n');
    for (std::string_view& line : lines)
        line.remove_suffix(line.ends_with('\r') ? 1 : 0);
    // Comes after the CR is cut, so that a line holding only CR LF is dropped too.
    std::erase(lines, "");
    return lines;
}

std::string_view SkipByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.substr(text.starts_with(kMark) ? kMark.size() : 0);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 for ever. Text already replaced is not searched again:
    // "aaa" with "aa" turned into "a" gives "aa".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), LowerOf);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return LowerOf(x) == LowerOf(y); });
}

std::size_t CountEdits(std::string_view from, std::string_view to) {
    const std::string a = ToLower(from), b = ToLower(to);
    // Three rows of the usual table: two back, one back and this one.
    std::vector<std::size_t> older(b.size() + 1), previous(b.size() + 1), current(b.size() + 1);
    std::iota(previous.begin(), previous.end(), 0);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + change});
            // Swapping neighbours counts once, built on the row two back: "ab" to "ba" costs 1,
            // where changes alone would cost 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                current[j] = std::min(current[j], older[j - 2] + 1);
        }
        // Rotates the rows without copying: `current` then holds the oldest one, which the next
        // round overwrites, and the finished row ends up in `previous`.
        std::swap(older, previous);
        std::swap(previous, current);
    }
    return previous[b.size()];
}

std::vector<std::string> NearestNames(std::string_view name, const std::vector<std::string>& candidates,
                                      std::size_t mostEdits) {
    std::size_t nearest = mostEdits + 1;
    std::vector<std::string> found;
    for (const std::string& candidate : candidates) {
        const std::size_t edits = CountEdits(name, candidate);
        if (candidate == name || edits > mostEdits || edits > nearest)
            continue;
        // A strictly closer candidate discards the farther ones: distances 2, 1, 1, 2 leave only
        // the second and third.
        if (edits < nearest)
            found.clear();
        nearest = edits;
        if (found.size() < 3)
            found.push_back(candidate);
    }
    return found;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    result.reserve(text.size());
    for (auto at = text.begin(); at != text.end();) {
        const auto validEnd = utf8::find_invalid(at, text.end());
        utf8::unchecked::utf8to32(at, validEnd, std::back_inserter(result));
        at = validEnd;
        if (at != text.end()) {
            // Only one byte is skipped, so a cut sequence such as E2 82 gives two replacement
            // characters.
            result.push_back(kReplacementCharacter);
            ++at;
        }
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char32_t c : text) {
        // The unchecked append would encode surrogates and values past U+10FFFF as they stand.
        const bool valid = c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        utf8::unchecked::append(valid ? c : kReplacementCharacter, std::back_inserter(result));
    }
    return result;
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true"))
        return true;
    if (EqualsIgnoreCase(text, "false"))
        return false;
    return std::nullopt;
}

} // namespace vantor
