/*
 * Thin wrappers turn failed system calls into SocketError. Resolve yields the addresses that
 * Connect tries in turn, and a connected or accepted socket then carries Send, SendSome and
 * Receive. The descriptor stays open until the owning object is destroyed or replaced, while
 * Shutdown only ends the traffic.
 */
#include "network/link/Socket.h"

#include "base/ScopeExit.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vantor {
namespace {

/// Makes a system call, again if a signal interrupts it, and throws if it fails.
template <class Call>
auto Checked(Call call) {
    for (;;) {
        // Zero counts as success, so a receive at the stream's end returns normally.
        if (const auto result = call(); result >= 0)
            return result;
        if (errno != EINTR)
            throw SocketError::FromErrno(errno);
    }
}

const sockaddr* Raw(const SocketAddress& address) {
    return reinterpret_cast<const sockaddr*>(&address.storage);
}

} // namespace

std::vector<SocketAddress> SocketAddress::Resolve(const std::string& host, std::uint16_t port) {
    addrinfo wanted{};
    wanted.ai_socktype = SOCK_STREAM;
    wanted.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    // c_str would cut the name at an embedded null and look up a different, shorter host, so such
    // a name is refused.
    const int failure = host.find('\0') != std::string::npos
                            ? EAI_NONAME
                            : getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found);
    if (failure != 0)
        throw SocketError(SocketError::kHostNotFound, gai_strerror(failure));
    // Placed after the failure check, because the list exists only on success. It is freed even if
    // growing the vector throws.
    const ScopeExit release([found] { freeaddrinfo(found); });

    std::vector<SocketAddress> addresses;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        SocketAddress& address = addresses.emplace_back();
        address.length = entry->ai_addrlen;
        std::memcpy(&address.storage, entry->ai_addr, entry->ai_addrlen);
    }
    return addresses;
}

Socket::~Socket() {
    if (mDescriptor >= 0)
        close(mDescriptor);
}

Socket Socket::Open(const SocketAddress& address) {
    return Socket(Checked([&] { return socket(address.storage.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0); }));
}

Socket Socket::Connect(std::span<const SocketAddress> addresses, const std::stop_token& cancel) {
    for (const SocketAddress& address : addresses) {
        try {
            Socket socket = Open(address);
            socket.ConnectTo(address, cancel);
            return socket;
        } catch (const SocketError&) {
            // Compared by position, so a duplicate of the last address does not end the loop
            // early. With three addresses, failures of the first two are swallowed and the third's
            // is thrown; after a cancel, the current one is thrown at once.
            if (&address == &addresses.back() || cancel.stop_requested())
                throw;
        }
    }
    // Reached only with an empty list.
    throw SocketError(SocketError::kHostNotFound, "The name has no address");
}

void Socket::ConnectTo(const SocketAddress& address, const std::stop_token& cancel) const {
    // Shutting down aborts only a connect that has begun, so it is begun without waiting and awaited afterwards.
    Checked([&] { return fcntl(mDescriptor, F_SETFL, O_NONBLOCK); });
    if (connect(mDescriptor, Raw(address), address.length) != 0 && errno != EINPROGRESS)
        throw SocketError::FromErrno(errno);
    // If cancel was requested already, the callback runs right here, so a request that came during
    // connect is not missed. Its destructor waits for a callback running on another thread, so the
    // descriptor cannot be closed under it.
    const std::stop_callback abort(cancel, [this] { Shutdown(); });
    pollfd outcome{mDescriptor, POLLOUT};
    Checked([&] { return poll(&outcome, 1, -1); });

    int error = 0;
    socklen_t size = sizeof error;
    // The socket turns writable on failure as well as on success; only SO_ERROR tells them apart.
    Checked([&] { return getsockopt(mDescriptor, SOL_SOCKET, SO_ERROR, &error, &size); });
    // A shutdown by the callback may leave no error behind, so the token is asked too, and
    // ECONNABORTED stands in for the missing code.
    if (error != 0 || cancel.stop_requested())
        throw SocketError::FromErrno(error != 0 ? error : ECONNABORTED);
    // Clears O_NONBLOCK again: Send and Receive rely on blocking, and would otherwise throw EAGAIN
    // whenever they had to wait.
    Checked([&] { return fcntl(mDescriptor, F_SETFL, 0); });
}

Socket Socket::Listen(const SocketAddress& address, int backlog) {
    Socket socket = Open(address);
    const int on = 1;
    // Must precede bind, which is what it affects: the port can be taken again while old
    // connections on it linger in TIME_WAIT.
    Checked([&] { return setsockopt(socket.mDescriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on); });
    Checked([&] { return bind(socket.mDescriptor, Raw(address), address.length); });
    Checked([&] { return listen(socket.mDescriptor, backlog); });
    return socket;
}

Socket Socket::Accept() const {
    return Socket(Checked([&] { return accept4(mDescriptor, nullptr, nullptr, SOCK_CLOEXEC); }));
}

std::uint16_t Socket::GetPort() const {
    sockaddr_in6 address{}; // The port has the same place in an IPv4 address.
    socklen_t size = sizeof address;
    Checked([&] { return getsockname(mDescriptor, reinterpret_cast<sockaddr*>(&address), &size); });
    return ntohs(address.sin6_port);
}

void Socket::SetBufferSizes(int bytes) const {
    for (const int option : {SO_SNDBUF, SO_RCVBUF})
        Checked([&] { return setsockopt(mDescriptor, SOL_SOCKET, option, &bytes, sizeof bytes); });
    // For example, 65536 bytes give segments of at most 16384.
    const int segment = bytes / 4;
    Checked([&] { return setsockopt(mDescriptor, IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof segment); });
}

void Socket::Send(ByteView bytes) const {
    // One call may take only part of the bytes, so the view shrinks by each count until nothing is
    // left.
    while (!bytes.empty())
        bytes = bytes.subspan(Checked([&] { return send(mDescriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL); }));
}

std::size_t Socket::SendSome(ByteView bytes) const {
    for (;;) {
        // MSG_DONTWAIT applies to this call alone, so a thread blocked in Receive on the same
        // socket is unaffected.
        if (const auto sent = send(mDescriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT); sent >= 0)
            return static_cast<std::size_t>(sent);
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return 0;
        if (errno != EINTR)
            throw SocketError::FromErrno(errno);
    }
}

void Socket::AwaitRoom(std::chrono::milliseconds timeout) const {
    pollfd room{mDescriptor, POLLOUT};
    // Errors and hang-ups end the poll without being asked for. The result is dropped, so the
    // caller learns from its next SendSome whether there is room, a timeout or a failure.
    Checked([&] { return poll(&room, 1, static_cast<int>(timeout.count())); });
}

std::size_t Socket::Receive(std::span<std::uint8_t> buffer) const {
    return Checked([&] { return recv(mDescriptor, buffer.data(), buffer.size(), 0); });
}

void Socket::Shutdown() const noexcept {
    // The descriptor is not closed here: its number could be reused while another thread still
    // waits on it.
    if (mDescriptor >= 0)
        shutdown(mDescriptor, SHUT_RDWR);
}

} // namespace vantor
