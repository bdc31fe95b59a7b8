/*
 * Frames one message into a caller's buffer: it checks the body against the space left, writes the
 * two header numbers low byte first, and returns just the bytes to send.
 */
#include "network/link/TCPPack.h"

#include "base/Error.h"

#include <algorithm>

namespace vantor {

ByteView TCPPack::WriteTo(std::span<std::uint8_t> buffer) const {
    const std::size_t room = std::min(buffer.size() - Constants::PACK_HEAD_LEN, kMaxBody);
    if (body.size() > room)
        throw Error("A body of {} bytes exceeds the limit of {}", body.size(), room);

    // A 300-byte body gives 302, stored as 0x2E 0x01, and a 304-byte frame.
    const std::size_t length = Constants::HEAD_TYPE_LEN + body.size();
    buffer[0] = static_cast<std::uint8_t>(length);
    buffer[1] = static_cast<std::uint8_t>(length >> 8);
    buffer[2] = static_cast<std::uint8_t>(msgNo);
    buffer[3] = static_cast<std::uint8_t>(msgNo >> 8);
    std::copy(body.begin(), body.end(), buffer.begin() + Constants::PACK_HEAD_LEN);
    return buffer.first(Constants::HEAD_LEN + length);
}

} // namespace vantor
