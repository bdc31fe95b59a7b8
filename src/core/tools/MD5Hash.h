#pragma once

#include "base/Digest.h"
#include "base/Text.h"

#include <istream>
#include <iterator>

namespace vantor {

/// MD5 digests as lower-case hexadecimal, for native code. A text counts as its UTF-8 bytes.
class MD5Hash {
public:
    static std::string Get(ByteView bytes) { return Md5Hex(bytes); }
    static std::string Get(std::string_view text) { return Md5Hex(AsBytes(text)); }
    /// Reads the stream to its end.
    static std::string Get(std::istream& stream) { return Get(Bytes(std::istreambuf_iterator<char>(stream), {})); }

    /// Whether the digest of `input` is `expected`, in any letter case.
    template <class Input>
    static bool Verify(Input&& input, std::string_view expected) {
        return EqualsIgnoreCase(Get(input), expected);
    }
};

} // namespace vantor
