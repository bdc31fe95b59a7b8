#pragma once

#include "base/Bytes.h"
#include "network/link/SocketError.h"

#include <sys/socket.h>

#include <chrono>
#include <stop_token>
#include <string>
#include <utility>

namespace vantor {

/// An IPv4 or IPv6 address with its port.
struct SocketAddress {
    sockaddr_storage storage{};
    socklen_t length = 0;

    /// At least one address, in the resolver's order. Waits for the resolver; throws SocketError.
    static std::vector<SocketAddress> Resolve(const std::string& host, std::uint16_t port);
};

/// Owns one blocking TCP socket, or none. Failures throw SocketError.
///
/// The const operations may run on several threads at once; none may while the socket is replaced or destroyed.
class Socket {
public:
    Socket() = default;
    Socket(Socket&& other) noexcept : mDescriptor(std::exchange(other.mDescriptor, -1)) {}
    Socket& operator=(Socket other) noexcept {
        std::swap(mDescriptor, other.mDescriptor);
        return *this;
    }
    ~Socket();

    /// Connects to the first of the addresses that accepts. A request to `cancel` makes it fail at once.
    static Socket Connect(std::span<const SocketAddress> addresses, const std::stop_token& cancel = {});

    /// Port 0 takes a free one.
    static Socket Listen(const SocketAddress& address, int backlog = SOMAXCONN);
    Socket Accept() const;
    std::uint16_t GetPort() const;
    /// What the system may hold of each direction; the system may round it. Sockets that a listener accepts take its
    /// sizes. A small one makes a reader that falls behind felt at once. Segments are kept to a quarter of it, as on
    /// a real network: room that a reader makes is then announced at once, and not when the sender next probes.
    void SetBufferSizes(int bytes) const;

    /// Waits until all of it is written. A closed peer is a failure like any other, not a signal.
    void Send(ByteView bytes) const;
    /// Writes what fits now and returns the count, which may be 0.
    std::size_t SendSome(ByteView bytes) const;
    /// Waits until a send can take at least one byte, the link is down or the time is up.
    void AwaitRoom(std::chrono::milliseconds timeout) const;
    /// Waits for at least one byte and returns the count, which is 0 at the end of the stream.
    std::size_t Receive(std::span<std::uint8_t> buffer) const;

    /// Ends both directions and wakes every thread that waits on the socket. Harmless if the link is down already.
    void Shutdown() const noexcept;

private:
    explicit Socket(int descriptor) : mDescriptor(descriptor) {}

    static Socket Open(const SocketAddress& address);
    void ConnectTo(const SocketAddress& address, const std::stop_token& cancel) const;

    int mDescriptor = -1;
};

} // namespace vantor
