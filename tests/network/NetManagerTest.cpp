#include "network/NetManager.h"

#include "binding/Exports.h"
#include "core/BuildSettings.h"
#include "network/NetworkExports.h"
#include "network/link/ProtobufSerializer.h"
#include "support/LoopbackPeer.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace vantor {
namespace {

using test::LoopbackPeer;
using Message = LoopbackPeer::Message;

/// Handlers that note each event in `heard`, and then do whatever a test has put into `on`.
constexpr std::string_view kScript = R"(
    net = VantorClient.NetManager.GetInstance()
    heard, on = {}, {}
    local function handler(name)
        return function(...)
            heard[#heard + 1] = table.concat({name, ...}, " ")
            if on[name] then on[name](...) end
        end
    end
    function start()
        net:Start()
        net:RegisterLuaHandler(handler "connect", handler "disconnect", handler "reconnect", handler "receive")
    end
    function expect(...)
        local got = table.concat(heard, "; "):gsub(" 127.0.0.1 " .. port, "")
        assert(got == table.concat({...}, "; "), got)
        heard = {}
    end
)";

class NetManagerTest : public testing::Test, public test::TestEngine {
protected:
    NetManagerTest() {
        mState->Protected([](lua_State* lua) {
            binding::Exports exports(lua);
            ExportNetworkClasses(exports);
        });
        Run(kScript);
        Run(fmt::format("port = {}; start()", peer.GetPort()));
    }
    ~NetManagerTest() override { NetManager::Instance().Stop(); }

    void Run(std::string_view script) { EXPECT_EQ(mState->DoString(script).error, "") << script; }

    /// Updates until the condition, a Lua expression, holds.
    void UpdateUntil(std::string_view condition) {
        const std::string script = fmt::format("net:Update() return {}", condition);
        EXPECT_TRUE(StepUntil([&] {
            bool holds = false;
            const binding::Outcome ran = mState->Protected([&](lua_State* lua) {
                luaL_loadstring(lua, script.c_str());
                lua_call(lua, 0, 1);
                holds = lua_toboolean(lua, -1);
            });
            return holds || !ran;
        })) << condition;
    }

    void Connect() {
        Run("id = net:Connect('127.0.0.1', port)");
        peer.Accept();
        UpdateUntil("#heard > 0");
        Run("expect('connect ' .. id)");
    }

    /// Returns once `count` connects have failed since the log was last cleared, with their events queued.
    void AwaitConnectFailures(int count) {
        EXPECT_TRUE(
            StepUntil([&] { return Logged.Count("TCP state = NET_CONNECT_FAIL", Severity::Warning) >= count; }));
    }

    /// Returns once the client has queued these messages, with the failure that the end of the stream gives after them.
    void QueueAndClose(int messages) {
        Logged.Clear();
        for (int i = 1; i <= messages; ++i)
            peer.Write(LoopbackPeer::Frame(i, "x"));
        peer.Close();
        ASSERT_TRUE(StepUntil([&] { return Logged.Has("监听收包错误"); }));
    }

    LoopbackPeer peer;

private:
    std::shared_ptr<binding::LuaState> mState = binding::LuaState::Create();
};

TEST(ProtobufSerializerTest, WritesOneVarintField) {
    EXPECT_EQ(ProtobufSerializer::Serialize(1'700'000'000), (Bytes{0x08, 0x80, 0xE2, 0xCF, 0xAA, 0x06}));
    EXPECT_EQ(ProtobufSerializer::SerializeGameId(127), (Bytes{0x10, 0x7F}));
    EXPECT_EQ(ProtobufSerializer::SerializeGameId(128), (Bytes{0x10, 0x80, 0x01}));
}

TEST_F(NetManagerTest, ScriptsSendAndReceiveBinaryBodies) {
    Connect();
    Run(R"(net:SendLuaProtobuf(id, 0x10005, "a\0b")
           net:SendLuaProtobuf(id, 6, nil)
           net:SendLuaProtobuf(id, 7, Engine.Bytes("raw"))
           assert(not pcall(net.SendLuaProtobuf, net, id, 8, 42))
           net:SendLuaProtobuf(id + 1, 9, "nobody")
           net:SendLuaProtobuf(id, 10, ("x"):rep(4093))
           net:SendGameId(id))");
    EXPECT_EQ(peer.Read(), (Message{5, std::string("a\0b", 3)}));
    EXPECT_EQ(peer.Read(), (Message{6, ""}));
    EXPECT_EQ(peer.Read(), (Message{7, "raw"}));
    EXPECT_EQ(peer.Read(),
              (Message{0, std::string(AsText(ProtobufSerializer::SerializeGameId(BuildSettings::GameId)))}));

    peer.Write(LoopbackPeer::Frame(300, std::string("\0z", 2)));
    UpdateUntil("#heard == 2");
    Run(R"(expect("reconnect 0 7", "receive 0 300 \0z"))");
}

TEST_F(NetManagerTest, AConnectionKeepsItsHandlersAndIdsOutlastStop) {
    Run(R"(assert(net:Connect("not a name", 1) == 0)
           net:RegisterLuaHandler(nil, nil, nil, nil)
           assert(net:ConnectAsyn("not a name", 1, 5000) == 1))");
    AwaitConnectFailures(2);
    Run(R"(net:Update()
           expect("disconnect 0")

           net:Stop()
           net:Stop()
           for name, arguments in pairs {Update = {}, Connect = {"::1", 1}, Disconnect = {0}, RegisterLuaHandler = {},
                                         SendGameId = {0}, SendLuaProtobuf = {0, 1}} do
               assert(select(2, pcall(net[name], net, table.unpack(arguments))):find("not started"), name)
           end

           net:Start()
           assert(net:Connect("not a name", 1) == 2))");
    AwaitConnectFailures(3);
    Run("net:Update() expect()");
    EXPECT_FALSE(Logged.Has("Func Error"));
}

TEST_F(NetManagerTest, AHandlerThatRaisesIsLoggedAndDeliveryGoesOn) {
    Run("on = {connect = error, disconnect = error, reconnect = error, receive = error}");
    Connect();
    EXPECT_EQ(Logged.Count("======================> CallConnectFunc Error", Severity::Error), 1);
    QueueAndClose(2);
    Run("net:Update(); assert(#heard >= 2)");
    UpdateUntil("#heard == 3");
    Run("net:Connect('not a name', 1)");
    AwaitConnectFailures(1);
    Run("net:Update(); expect('receive 0 1 x', 'receive 0 2 x', 'reconnect 0 8', 'disconnect 1')");
    EXPECT_EQ(Logged.Count("======================> CallReceiveFunc Error", Severity::Warning), 2);
    EXPECT_EQ(Logged.Count("======================> mReConnectFunc Error", Severity::Warning), 1);
    EXPECT_EQ(Logged.Count("======================> CallDisConnectFunc Error", Severity::Warning), 1);
}

TEST_F(NetManagerTest, WhatHandlersConnectAndDisconnectWaitsForTheNextUpdate) {
    Connect();
    Run(R"(function on.disconnect(failed)
               net:Disconnect(id)
               net:SendLuaProtobuf(id, failed, "")
               net:Connect("not a name", 1)
           end
           net:Connect("not a name", 1))");
    AwaitConnectFailures(1);
    Run(R"(net:Update()
           expect("disconnect 1"))");
    AwaitConnectFailures(2);
    Run(R"(net:SendLuaProtobuf(id, 1, ("x"):rep(5000)) -- Its event goes with the connection.
           net:Update()
           expect("disconnect 2"))");
    EXPECT_EQ(peer.Read(), (Message{1, ""}));
    EXPECT_EQ(peer.Read(), std::nullopt);
    EXPECT_TRUE(Logged.Has("===============> Lua断开Socket连接：0"));
}

TEST_F(NetManagerTest, AHandlerMayUpdateStopAndStartAgain) {
    Connect();
    QueueAndClose(4);
    Run(R"(net:Connect("not a name", 1))");
    AwaitConnectFailures(1);
    Run(R"(function on.receive(_, msgNo)
               if msgNo == 1 then return net:Update() end
               net:Stop()
               collectgarbage()
               start()
               net:Connect("not a name", 1)
           end
           net:Update()
           expect("receive 0 1 x", "receive 0 2 x"))");
    AwaitConnectFailures(2);
    Run(R"(net:Update()
           expect("disconnect 2"))");
}

TEST_F(NetManagerTest, AHandlerThatDisconnectsHearsNothingMoreOfThatLinkAndMakesOneLinkAtMost) {
    for (const bool reconnect : {false, true}) {
        Connect();
        Run(fmt::format("again = {{}} function on.receive(from) net:Disconnect(from) {} end",
                        reconnect ? "again[#again + 1] = net:Connect('127.0.0.1', port)" : ""));
        QueueAndClose(50);
        Run("net:Update() expect('receive ' .. id .. ' 1 x')");
        if (reconnect) {
            peer.Accept();
            UpdateUntil("#heard > 0");
            Run("expect('connect ' .. again[1]) assert(#again == 1)");
        } else {
            Run("net:Update() expect()");
        }
    }
}

TEST_F(NetManagerTest, AHandlerThatUpdatesAgainLosesNothing) {
    Connect();
    Run("function on.receive() net:Update() end");
    QueueAndClose(300);
    UpdateUntil("#heard == 301");
    Run("assert(heard[1] == 'receive 0 1 x' and heard[300] == 'receive 0 300 x' and heard[301] == 'reconnect 0 8')");
    EXPECT_FALSE(Logged.Has("Func Error"));
}

TEST_F(NetManagerTest, AFloodOfTheLargestMessagesLeavesTheHeapLevelWhateverStepTheScriptsTake) {
    Connect();
    constexpr int kMessages = 1500; // About 100 MB.
    std::jthread server([&] {
        const std::string body(TCPPack::kMaxBody, 'f');
        try {
            for (int i = 0; i < 2 * kMessages; ++i)
                peer.Write(LoopbackPeer::Frame(i, body));
        } catch (const SocketError&) { // The client has gone.
        }
    });
    // As the game does once it plays: the automatic collector is stopped, and the scripts step it, or not.
    Run(R"(collectgarbage("stop")
           count, most = 0, 0
           function on.receive() count, heard = count + 1, {} end
           function frame(step)
               if step then collectgarbage("step", step) end
               most = math.max(most, collectgarbage("count"))
               return count
           end)");
    UpdateUntil(fmt::format("frame(16) >= {}", kMessages));
    UpdateUntil(fmt::format("frame() >= {}", 2 * kMessages));
    Run("assert(most < 48 * 1024, most)");
    Run("net:Stop()");
}

TEST_F(NetManagerTest, HeartbeatsGoOutWholeAmongScriptSends) {
    Run("net:Stop(); net:SetBackGroundHeartBeatInfo(1, 1); net:SetBackGroundHeartBeatEnable(true, 0, 3600); start()");
    peer.LimitBuffers(16 << 10); // So that the frames fill the socket and heartbeats wait behind them.
    Connect();
    const auto began = std::chrono::steady_clock::now();
    std::atomic<int> beats = 0, taken = 0;
    std::jthread server([&] {
        while (const std::optional<Message> message = peer.Read()) {
            if (message->msgNo == 257) {
                const auto now = static_cast<std::uint64_t>(std::time(nullptr));
                bool tellsTheTime = false;
                for (std::uint64_t time = now - 60; time <= now + 2; ++time)
                    tellsTheTime |= message->body == AsText(ProtobufSerializer::Serialize(time));
                EXPECT_TRUE(tellsTheTime);
                ++beats;
            } else {
                EXPECT_TRUE(message == (Message{5, std::string(4092, 's')}));
                ++taken;
            }
        }
    });
    // Far enough ahead of the server to fill the socket, and not so far as to exceed what the client lets wait.
    int sent = 0;
    EXPECT_TRUE(StepUntil([&] {
        if (sent - taken < 500) {
            Run("local body = ('s'):rep(4092) for i = 1, 100 do net:SendLuaProtobuf(id, 5, body) end");
            sent += 100;
        }
        return beats >= 2;
    }));
    Run("net:Stop()");
    server.join();
    EXPECT_LE(beats, 1 + (std::chrono::steady_clock::now() - began) / std::chrono::seconds(1) + 1);
}

TEST_F(NetManagerTest, TheHeartbeatIsSilentOutsideItsSpellAndStopDoesNotWaitForIt) {
    Connect();
    Run("net:SetBackGroundHeartBeatEnable(true, 1, 0)");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Run("net:SendLuaProtobuf(id, 1, ''); net:SetBackGroundHeartBeatEnable(true, 0x7FFFFFFF, 0x7FFFFFFF)");
    EXPECT_EQ(peer.Read()->msgNo, 1);
    EXPECT_EQ(peer.Read()->msgNo, 766);
    Run("net:Stop()");
    EXPECT_EQ(peer.Read(), std::nullopt);
}

TEST_F(NetManagerTest, ConnectAndStopRoundsLeaveNoThreadOrDescriptor) {
    const auto count = [](const char* folder) {
        return std::distance(std::filesystem::directory_iterator(folder), {});
    };
    Run("net:Stop(); net:SetBackGroundHeartBeatEnable(true, 1, 3600)");
    const auto threads = count("/proc/self/task"), descriptors = count("/proc/self/fd");
    for (int round = 0; round < 300; ++round) {
        Run("start(); heard = {}; id = net:Connect('127.0.0.1', port); net:Connect('127.0.0.1', port)");
        if (round % 3 == 1)
            UpdateUntil("#heard == 2");
        if (round % 2 == 1)
            Run("net:Disconnect(id); net:Update()");
        Run("net:Stop()");
        ASSERT_EQ(count("/proc/self/fd"), descriptors);
    }
    // A joined thread may stay listed for a moment.
    EXPECT_TRUE(StepUntil([&] { return count("/proc/self/task") <= threads; }));
}

} // namespace
} // namespace vantor
