#pragma once

#include "base/Bytes.h"

namespace vantor {

/// The widths of a frame's header fields.
struct Constants {
    static constexpr std::size_t HEAD_MSG_LEN = 2;
    static constexpr std::size_t HEAD_TYPE_LEN = 2;
    static constexpr std::size_t HEAD_LEN = HEAD_MSG_LEN;
    static constexpr std::size_t PACK_HEAD_LEN = HEAD_MSG_LEN + HEAD_TYPE_LEN;
};

/// One message on the wire, in either direction; it does not own its body.
///
///     u16 length of what follows | u16 message number | body          (little-endian)
struct TCPPack {
    static constexpr std::size_t kMaxBody = 0xFFFF - Constants::HEAD_TYPE_LEN;

    std::uint16_t msgNo = 0;
    ByteView body;

    /// Frames the message at the start of `buffer` and returns that part. Throws Error if it does not fit.
    ByteView WriteTo(std::span<std::uint8_t> buffer) const;
};

} // namespace vantor
