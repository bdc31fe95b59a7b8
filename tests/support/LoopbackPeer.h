#pragma once

#include "network/link/PackReader.h"
#include "network/link/Socket.h"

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
    Socket mListener;
    Socket mClient;
    PackReader mReader;
};

} // namespace vantor::test
