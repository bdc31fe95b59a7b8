#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

/// Without the blanks, tabs and line ends at either end.
std::string_view Trim(std::string_view text);

/// The pieces between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The lines that are not empty, without their LF or CR LF and without a byte order mark.
std::vector<std::string_view> SplitLines(std::string_view text);

std::string_view SkipByteOrderMark(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Letter case is that of ASCII; other characters stay as they are.
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

inline bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

/// Malformed sequences become U+FFFD, so any input is safe.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// The edits that turn one name into the other, letter case aside: adding, dropping or changing a letter, or swapping
/// two neighbours.
std::size_t CountEdits(std::string_view from, std::string_view to);

/// The candidates closest to a misspelt name, for a message's "did you mean": those at the fewest edits, if no more
/// than `mostEdits`, in the order given and at most three. A candidate that differs only in letter case comes first;
/// the name itself is none.
std::vector<std::string> NearestNames(std::string_view name, const std::vector<std::string>& candidates,
                                      std::size_t mostEdits);

/// "true" or "false" in any letter case, with blanks around it or not.
std::optional<bool> ParseBool(std::string_view text);

/// The whole text as a decimal number that fits T, with an optional sign and blanks around it.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace vantor
