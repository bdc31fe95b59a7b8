/*
 * Frames pile up in one fixed buffer: Fill appends what the socket has, Next cuts whole frames off
 * the front.
 */
#include "network/link/PackReader.h"

#include "network/link/Socket.h"

#include <cstring>
#include <utility>

namespace vantor {

bool PackReader::Fill(const Socket& socket) {
    // Bodies returned earlier point into this buffer, so moving the rest invalidates them. With no
    // room left, Receive would return 0, which reads as the stream's end.
    if (mBegin > 0) {
        std::memmove(mBuffer.data(), mBuffer.data() + mBegin, mEnd - mBegin);
        mEnd -= std::exchange(mBegin, 0);
    }
    const std::size_t count = socket.Receive(std::span(mBuffer).subspan(mEnd));
    mEnd += count;
    return count > 0;
}

std::optional<TCPPack> PackReader::Next() {
    const ByteView pending(mBuffer.data() + mBegin, mEnd - mBegin);
    if (pending.size() < Constants::PACK_HEAD_LEN)
        return std::nullopt;

    // Low byte first: bytes 5, 1 give 5 + 256 = 261.
    const auto field = [&](std::size_t at) { return static_cast<std::uint16_t>(pending[at] | pending[at + 1] << 8); };
    const std::size_t length = field(0);
    if (length < Constants::HEAD_TYPE_LEN)
        throw Error("A frame has the length {}", length);
    // The length leaves out its own field.
    if (pending.size() < Constants::HEAD_LEN + length)
        return std::nullopt;

    mBegin += Constants::HEAD_LEN + length;
    return TCPPack{field(Constants::HEAD_LEN),
                   pending.subspan(Constants::PACK_HEAD_LEN, length - Constants::HEAD_TYPE_LEN)};
}

} // namespace vantor
