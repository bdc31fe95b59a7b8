// The game server's byte stream, arriving in pieces whose size the first byte sets, and the bodies of its messages.

#include "Driver.h"
#include "network/codec/ByteArray.h"
#include "network/link/PackReader.h"
#include "network/link/Socket.h"

#include <sys/un.h>

namespace vantor::fuzz {
namespace {

/// A local socket, since a TCP connection for each input would use up the machine's ports.
SocketAddress MakeAddress() {
    SocketAddress address{.length = sizeof(sockaddr_un)};
    auto& local = reinterpret_cast<sockaddr_un&>(address.storage);
    local.sun_family = AF_UNIX;
    (GetClient().Save / "link").copy(local.sun_path, sizeof local.sun_path - 1);
    return address;
}

/// Reads as a script would, with the message's number choosing the fields.
void ReadBody(const TCPPack& pack) {
    Bytes body(pack.body.begin(), pack.body.end());
    ByteArray fields(body);
    for (unsigned layout = pack.msgNo; layout != 0; layout /= 4)
        switch (layout % 4) {
        case 0: fields.ReadBoolean(); break;
        case 1: fields.Read<std::int64_t>(); break;
        case 2: fields.ReadBytes(); break;
        case 3: fields.ReadUTF(); break;
        }
}

} // namespace

void Run(ByteView input) {
    static const SocketAddress address = MakeAddress();
    static const Socket listener = Socket::Listen(address);
    if (input.empty())
        return;
    const Socket client = Socket::Connect({&address, 1}), server = listener.Accept();
    const std::size_t pieceSize = 1 + input[0] * input[0];

    PackReader reader;
    ByteView unsent = input.subspan(1), unread = unsent;
    while (true) {
        const ByteView piece = unsent.first(std::min(pieceSize, unsent.size()));
        unsent = unsent.subspan(piece.size());
        piece.empty() ? server.Shutdown() : server.Send(piece);
        if (!reader.Fill(client))
            break;
        while (const std::optional<TCPPack> pack = reader.Next()) {
            Bytes frame(Constants::PACK_HEAD_LEN + pack->body.size());
            Require(AsText(unread).starts_with(AsText(pack->WriteTo(frame))));
            unread = unread.subspan(frame.size());
            Try([&] { ReadBody(*pack); });
        }
    }
    // Only an unfinished frame may be left.
    Require(unread.size() < Constants::PACK_HEAD_LEN ||
            unread.size() < Constants::HEAD_LEN + unread[0] + 256 * unread[1]);
}

} // namespace vantor::fuzz
