#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantor {

/// The channels that the launcher offers, as lists with one entry for each channel.
struct ChannelList {
    /// What `ip` and `key` index: addresses of update services, and their signing secrets.
    std::vector<std::string> ips;
    std::vector<std::string> keys;

    std::vector<std::string> name;
    std::vector<int> id;
    // These may be short: a channel past the end keeps the packaged value.
    std::vector<int> ip;
    std::vector<int> key;
    std::vector<int> release;

    /// From a JSON object, in which any list may be missing. Throws Error.
    static ChannelList Parse(std::string_view text);

    /// Makes that channel GameConfig's launcher choice. False, with nothing changed, if its entries do not add up.
    bool Choose(std::size_t channel) const;
};

} // namespace vantor
