#pragma once

#include "network/link/PackReader.h"
#include "network/link/Socket.h"

#include <netinet/in.h>

#include <filesystem>

namespace vantor::test {

/// The server's end of a connection, played by hand. Its operations wait, on the caller's thread.
class LoopbackPeer {
public:
    struct Message {
        int msgNo;
        std::string body;

        bool operator==(const Message&) const = default;
    };

    explicit LoopbackPeer(const std::string& host = "127.0.0.1", int backlog = SOMAXCONN)
        : mListener(Socket::Listen(SocketAddress::Resolve(host, 0).front(), backlog)) {}

    /// Written out here, so that the client's framing is checked against something other than itself.
    static std::string Frame(int msgNo, std::string_view body) {
        const std::size_t length = body.size() + 2;
        return std::string{char(length), char(length >> 8), char(msgNo), char(msgNo >> 8)}.append(body);
    }

    std::uint16_t GetPort() const { return mListener.GetPort(); }

    /// Takes the next client, in place of the last one.
    void Accept() {
        mClient = mListener.Accept();
        mReader = {};
        if (mBufferSize > 0)
            LimitClientsBuffers();
    }

    /// From the next Accept on, the system holds little of either direction at both ends of the connection, so that
    /// a test fills them on purpose and not only if this machine's buffers happen to be small. The client's end is
    /// found among this process's own sockets.
    void LimitBuffers(int bytes) {
        mBufferSize = bytes;
        mListener.SetBufferSizes(bytes);
    }
    const Socket& GetClient() const { return mClient; }
    void Close() { mClient = {}; }

    void Write(std::string_view bytes) const { mClient.Send(AsBytes(bytes)); }

    /// Nothing at the end of the stream.
    std::optional<Message> Read() {
        do {
            if (const std::optional<TCPPack> pack = mReader.Next())
                return Message{pack->msgNo, std::string(AsText(pack->body))};
        } while (mReader.Fill(mClient));
        return std::nullopt;
    }

private:
    /// Every socket of this process that is connected to this peer's port.
    void LimitClientsBuffers() const {
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            const int descriptor = std::stoi(entry.path().filename().string());
            sockaddr_in6 address{}; // The port has the same place in an IPv4 address.
            socklen_t size = sizeof address;
            if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
                (address.sin6_family != AF_INET && address.sin6_family != AF_INET6) ||
                ntohs(address.sin6_port) != GetPort())
                continue;
            for (const int option : {SO_SNDBUF, SO_RCVBUF})
                setsockopt(descriptor, SOL_SOCKET, option, &mBufferSize, sizeof mBufferSize);
        }
    }

    int mBufferSize = 0;
    Socket mListener;
    Socket mClient;
    PackReader mReader;
};

} // namespace vantor::test
