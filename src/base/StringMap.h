#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vantor {

/// Text to text, sorted by key. Scripts see one as a table.
using StringMap = std::map<std::string, std::string, std::less<>>;

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// A hash map that can be searched with a string_view, without allocating.
template <class T>
using NameMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

/// The value under `key` in any map, or null.
template <class Map, class Key>
auto* FindValue(Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace vantor
