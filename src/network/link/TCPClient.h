#pragma once

#include "network/link/ConnectionListener.h"
#include "network/link/NameLookUp.h"
#include "network/link/Socket.h"
#include "network/link/TCPPack.h"
#include "network/link/TCPSafeQueue.h"

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <thread>

namespace vantor {

/// What one connection may hold in memory, and how long it lets its server keep it waiting. A game in normal play
/// stays far inside them, even on a slow phone network.
struct LinkLimits {
    /// Sent bytes that wait for room in the system's buffer. One more fails the connection.
    std::size_t unsentBytes = 4 << 20;
    /// How long waiting bytes may go without the server taking any of them before the connection fails.
    std::chrono::milliseconds sendStall = std::chrono::seconds(30);
    /// Received bytes that Update has not delivered yet. Past this, receiving pauses, so that the server is slowed
    /// down by the stream's own flow control and nothing is dropped.
    std::size_t unreadBytes = 8 << 20;
};

/// One connection to a game server. It owns its socket and three threads: one completes the connect, one receives
/// and one writes what a send could not write at once. They only queue events, which Update hands to a listener,
/// and Close joins them. The host name is looked up on a thread that nobody waits for, among a bounded number
/// in the process (see NameLookUp).
///
/// Send, IsConnected and GetUnreadBytes may be called from any thread, the rest from the main thread.
class TCPClient {
public:
    /// With its header, a sent frame is no longer than this.
    static constexpr std::size_t kSendBufferSize = 4096;
    /// What a received message counts against the unread limit besides its body: its record in the queue.
    static constexpr std::size_t kQueuedMessageCost = 64;

    /// `resolve` turns the host name into addresses, on a thread of its own.
    explicit TCPClient(int id, LinkLimits limits = {}, NameLookUp::Resolver resolve = SocketAddress::Resolve)
        : mId(id), mLimits(limits), mResolve(std::move(resolve)) {}
    ~TCPClient() { Close(); }

    /// Closes what was there and begins to look up the name and connect, without waiting for either. The outcome
    /// comes as an event.
    void Connect(std::string host, std::uint16_t port);

    /// Never waits: what the system cannot take at once waits in the connection, within its limits. Does nothing
    /// unless connected. A failure, a limit exceeded or a body too long for the send buffer comes as an event; all
    /// but the last also end the connection.
    void Send(const TCPPack& pack);

    /// Delivers the events that were queued when it began, in their order; those that come meanwhile wait for the
    /// next call, so that a server that never pauses cannot hold the caller. Without a listener they are dropped.
    /// Called again from inside a listener, it does nothing: the outer call goes on with the batch.
    void Update(ConnectionListener* listener);

    /// From now until the next Connect or Close, Update delivers nothing: what is queued and what comes is dropped.
    /// Sends still go out. For a connection that its owner is about to close.
    void Silence() { mSilenced = true; }

    /// Ends the connection, or cancels the connect, without waiting for the peer: sent bytes that still wait go
    /// out only if the system takes them at once. Events that were not delivered yet are dropped, and none follows.
    void Close();

    /// False as soon as the link is known to be gone: the server closed it, or an operation on it failed.
    bool IsConnected() const { return mConnected; }
    /// What the received messages that are not delivered yet count against LinkLimits::unreadBytes.
    std::size_t GetUnreadBytes() const { return mUnreadBytes; }

private:
    void OnConnect(NameLookUp& lookUp, const std::stop_token& cancel);
    void Receive(const std::stop_token& stop);
    /// Waits while the unread limit is reached, then counts `cost` against it. False if asked to stop.
    bool ReserveUnread(std::size_t cost, const std::stop_token& stop);
    void ReleaseUnread(std::size_t cost);

    /// The writing thread: it waits for the socket to take the bytes that a send had to leave.
    void WriteUnsent(const std::stop_token& stop);
    /// Writes what the socket takes now. Throws SocketError, also once the server has taken nothing for too long.
    void FlushUnsent();
    void OnSendFailed(const SocketError& failure);
    /// For the receiving thread, once nothing more can come: the link is down, and what waits to go out is dropped.
    void OnReceiveEnded();
    void OnError(const std::exception& failure, TCPEvent code);

    const int mId;
    const LinkLimits mLimits;
    const NameLookUp::Resolver mResolve;
    std::string mServerHost;
    int mServerPort = 0;
    TCPSafeQueue<TCPRevcMessage> mRecvQueue;
    /// Events that Update took from the queue at once and has not delivered yet. Main thread only.
    std::deque<TCPRevcMessage> mDelivering;
    /// Main thread only: an Update is running, and Silence was called.
    bool mUpdating = false;
    bool mSilenced = false;

    /// Bytes of received messages that are queued and not delivered yet, kQueuedMessageCost each included.
    std::atomic<std::size_t> mUnreadBytes = 0;
    /// Held only to wait for, and to announce, room under the unread limit.
    std::mutex mUnreadLock;
    std::condition_variable_any mUnreadTaken;

    /// Held for a whole send, to replace the socket, and for everything about the unsent bytes.
    std::mutex mSendLock;
    std::array<std::uint8_t, kSendBufferSize> mSendBytes;
    Socket mSocket;
    /// There is a socket, and no operation on it has failed.
    std::atomic<bool> mConnected = false;
    /// Whole frames, oldest first, of which the first mUnsentBegin bytes are written. Empty when nothing waits.
    Bytes mUnsent;
    std::size_t mUnsentBegin = 0;
    /// When the socket last took a byte of mUnsent, or when mUnsent began to fill.
    std::chrono::steady_clock::time_point mUnsentProgress;
    std::condition_variable_any mUnsentAdded;

    std::jthread mConnectThread;
    std::jthread mReceiveThread;
    std::jthread mWriteThread;
};

} // namespace vantor
