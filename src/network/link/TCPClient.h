#pragma once

#include "network/link/ConnectionListener.h"
#include "network/link/Socket.h"
#include "network/link/TCPPack.h"
#include "network/link/TCPSafeQueue.h"

#include <array>
#include <atomic>
#include <thread>

namespace vantor {

/// One connection to a game server. It owns its socket and two threads: one completes the connect, the other
/// receives. Both only queue events, which Update hands to a listener, and Close joins them.
///
/// Send and IsConnected may be called from any thread, the rest from the main thread.
class TCPClient {
public:
    /// With its header, a sent frame is no longer than this.
    static constexpr std::size_t kSendBufferSize = 4096;

    explicit TCPClient(int id) : mId(id) {}
    ~TCPClient() { Close(); }

    /// Closes what was there, resolves the name and begins to connect. The outcome comes as an event.
    void Connect(std::string host, std::uint16_t port);

    /// Waits until the frame is written. Does nothing unless connected; a failure, or a body too long for the send
    /// buffer, comes as an event.
    void Send(const TCPPack& pack);

    /// Delivers events, in the order they were queued, until there is none. Without a listener they are dropped.
    void Update(ConnectionListener* listener);

    /// Ends the connection, or cancels the connect, without waiting for the peer. Events that were not delivered
    /// yet are dropped, and none follows.
    void Close();

    bool IsConnected() const { return mConnected; }

private:
    void OnConnect(const std::vector<SocketAddress>& addresses, const std::stop_token& cancel);
    void Receive(const std::stop_token& stop);
    void OnError(const std::exception& failure, TCPEvent code);

    const int mId;
    std::string mServerHost;
    int mServerPort = 0;
    TCPSafeQueue<TCPRevcMessage> mRecvQueue;

    /// Held for a whole send, and to replace the socket.
    std::mutex mSendLock;
    std::array<std::uint8_t, kSendBufferSize> mSendBytes;
    Socket mSocket;
    /// There is a socket, and no operation on it has failed.
    std::atomic<bool> mConnected = false;

    std::jthread mConnectThread;
    std::jthread mReceiveThread;
};

} // namespace vantor
