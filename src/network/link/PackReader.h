#pragma once

#include "network/link/TCPPack.h"

#include <optional>

namespace vantor {

class Socket;

/// Cuts a byte stream into messages. It receives as much as has arrived at once, so a burst of small messages costs
/// one system call and not two each.
class PackReader {
public:
    /// Waits for more of the stream; Next must have run dry. False at the stream's end. Throws SocketError.
    bool Fill(const Socket& socket);

    /// The next whole message, valid until Fill. Throws Error for a length too short to be a frame's.
    std::optional<TCPPack> Next();

private:
    Bytes mBuffer = Bytes(Constants::PACK_HEAD_LEN + TCPPack::kMaxBody);
    /// The received bytes that have not been handed out.
    std::size_t mBegin = 0;
    std::size_t mEnd = 0;
};

} // namespace vantor
