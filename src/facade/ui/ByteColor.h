#pragma once

#include "base/Color.h"

namespace vantor {

/// A colour of the interface as scripts give it. Only the low eight bits of a channel count: 256 is 0, and -1 is 255.
inline Color MakeByteColor(std::int64_t r, std::int64_t g, std::int64_t b, std::int64_t a) {
    const auto low = [](std::int64_t channel) { return static_cast<std::uint8_t>(channel); };
    return ToColor(Color32{low(r), low(g), low(b), low(a)});
}

} // namespace vantor
