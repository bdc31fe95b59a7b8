#pragma once

#include "network/link/Socket.h"

#include <thread>

namespace vantor {

/// Stands in for a game server during development: it speaks the wire frame on loopback and sends every message back
/// to its sender under the same number. A client that breaks the frame is dropped.
///
/// It serves on threads of its own from construction to destruction.
class GameServer {
public:
    /// Listens on 127.0.0.1; port 0 takes a free one. Throws Error if it cannot listen.
    explicit GameServer(std::uint16_t port = 0);

    std::uint16_t GetPort() const { return mListener.GetPort(); }

private:
    void AcceptClients(const std::stop_token& stop) const;

    Socket mListener;
    std::jthread mAcceptThread;
};

} // namespace vantor
