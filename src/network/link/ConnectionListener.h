#pragma once

#include "network/link/TCPEvent.h"

#include <string>

namespace vantor {

/// Hears what happens on connections, on the main thread and only during their Update. It may connect, disconnect,
/// send and close from inside any of these, and must not throw. An Update that it calls delivers nothing.
class ConnectionListener {
public:
    virtual ~ConnectionListener() = default;

    virtual void OnConnected(int id, const std::string& host, int port) = 0;
    virtual void OnConnectFailed(int id) = 0;
    /// `cause` is NET_SEND_FAIL or NET_REVC_FAIL; the latter also stands for the server closing the stream.
    virtual void OnLinkFailed(int id, TCPEvent cause) = 0;
    virtual void OnReceived(int id, int msgNo, ByteView body) = 0;
};

} // namespace vantor
