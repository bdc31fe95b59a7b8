/*
 * Runs a booted client on a Lua script against a loopback server and sees from the server's side
 * when each connection ends. The script's handler sends a greeting on the id it is given, and the
 * server reads that before the test changes state or destroys the client.
 */
#include "core/GameStateMachine.h"
#include "support/LoopbackPeer.h"
#include "support/TestClient.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(NetworkLifetimeTest, ConnectionsLastFromEnteringPlayingToLeavingItOrQuitting) {
    test::LoopbackPeer peer;
    std::optional<test::TestClient> client(std::in_place);
    client->WriteScript("main", fmt::format(R"(
        local net = VantorClient.NetManager.GetInstance()
        local main = {{Preload = function() return 0 end, UpdatePreload = function() return 0 end}}
        function main.Init() end
        function main.Start()
            net:RegisterLuaHandler(function(id) net:SendLuaProtobuf(id, 1, "hello") greeted = id end)
            net:Connect("127.0.0.1", {})
        end
        function main.Update() net:Update() end
        return main)",
                                            peer.GetPort()));
    // ASSERT_TRUE returns from this lambda only, so a wait that fails still lets the test body go
    // on.
    const auto awaitGreeting = [&](std::string_view id) {
        ASSERT_TRUE(client->StepUntil([&] { return client->Eval("greeted") == id; }));
        peer.Accept();
        EXPECT_EQ(peer.Read()->body, "hello");
    };
    client->Boot();
    awaitGreeting("0");

    GameStateMachine::Instance().ChangeState(GameStateID::Loading);
    client->Step();
    EXPECT_EQ(peer.Read(), std::nullopt);
    // Id 1 proves a new connection, since greeted still holds 0 from the first one.
    awaitGreeting("1");

    client.reset();
    EXPECT_EQ(peer.Read(), std::nullopt);
}

} // namespace
} // namespace vantor
