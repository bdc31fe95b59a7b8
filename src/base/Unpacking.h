#pragma once

#include "base/Bytes.h"
#include "base/Error.h"

#include <algorithm>

namespace vantor {

/// The most that one compressed stream or archive entry may unpack to, so that a small hostile file cannot exhaust
/// the memory.
inline constexpr std::size_t kMaxUnpackedSize = std::size_t{256} << 20;

/// Collects a decoder's output. `read` fills a prefix of the span that it is given and returns its length, 0 at the
/// end. Memory grows with what really comes out; `expected` only saves regrowth. Throws Error beyond `limit`.
template <class Read>
Bytes CollectUnpacked(std::size_t expected, std::size_t limit, Read&& read) {
    constexpr std::size_t kMostTakenOnTrust = std::size_t{4} << 20;
    // One spare byte lets the last read find the end without a regrowth.
    Bytes output(std::min({expected, limit, kMostTakenOnTrust}) + 1);
    std::size_t filled = 0;
    while (const std::size_t count = read(std::span(output).subspan(filled))) {
        filled += count;
        if (filled > limit)
            throw Error("the data unpacks to more than {} bytes", limit);
        if (filled == output.size())
            output.resize(std::min(2 * filled, limit) + 1);
    }
    output.resize(filled);
    return output;
}

} // namespace vantor
