#include "serve/GameServer.h"

#include "support/LoopbackPeer.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

/// Up to `count` bytes; fewer if the stream ends first.
std::string Receive(const Socket& socket, std::size_t count) {
    Bytes bytes(count);
    std::size_t filled = 0;
    for (std::size_t got = 1; got > 0 && filled < count; filled += got)
        got = socket.Receive(std::span(bytes).subspan(filled));
    return std::string(AsText(bytes).substr(0, filled));
}

TEST(GameServerTest, EchoesToEachClientDropsABrokenOneAndStopsWithClientsConnected) {
    std::optional<GameServer> server(std::in_place);
    EXPECT_THROW(GameServer(server->GetPort()), Error);
    const std::vector<SocketAddress> address = SocketAddress::Resolve("127.0.0.1", server->GetPort());
    const Socket sound = Socket::Connect(address), broken = Socket::Connect(address);

    broken.Send(Bytes{1, 0, 0, 0});
    EXPECT_EQ(Receive(broken, 1), "");

    const std::string frames =
        test::LoopbackPeer::Frame(7, "") + test::LoopbackPeer::Frame(766, std::string(4092, 'x'));
    sound.Send(AsBytes(frames));
    EXPECT_EQ(Receive(sound, frames.size()), frames);

    server.reset();
    EXPECT_EQ(Receive(sound, 1), "");
}

} // namespace
} // namespace vantor
