#include "binding/Exports.h"
#include "network/NetManager.h"
#include "network/NetworkExports.h"
#include "support/LoopbackPeer.h"
#include "support/Measure.h"

namespace vantor::bench {
namespace {

using test::LoopbackPeer;

constexpr int kBurst = 100'000;
constexpr std::size_t kBodySize = 64;

/// A script that is connected to a peer, and counts the messages it receives.
class ConnectedScript {
public:
    ConnectedScript() {
        mState->Protected([](lua_State* lua) {
            binding::Exports exports(lua);
            ExportNetworkClasses(exports);
        });
        Run(fmt::format(R"(net = VantorClient.NetManager.GetInstance()
                           net:Start()
                           net:RegisterLuaHandler(function() up = true end, nil, nil, function() count = count + 1 end)
                           id = net:Connect("127.0.0.1", {})
                           repeat net:Update() until up)",
                        Peer.GetPort()));
        Peer.Accept();
    }
    ~ConnectedScript() { NetManager::Instance().Stop(); }

    void Run(std::string_view script) {
        if (const binding::Outcome outcome = mState->DoString(script); !outcome)
            throw Error("{}", outcome.error);
    }

    LoopbackPeer Peer;

private:
    std::shared_ptr<binding::LuaState> mState = binding::LuaState::Create();
};

void ReceiveAll(const Socket& socket, std::span<std::uint8_t> buffer) {
    while (!buffer.empty())
        buffer = buffer.subspan(socket.Receive(buffer));
}

} // namespace

VANTOR_BENCHMARK(ReceiveBurst) {
    std::string burst;
    for (int i = 0; i < kBurst; ++i)
        burst += LoopbackPeer::Frame(1, std::string(kBodySize, static_cast<char>(i)));

    ConnectedScript script;
    const std::string awaitBurst = fmt::format("count = 0 repeat net:Update() until count == {}", kBurst);
    const auto throughHandler = [&] {
        const std::jthread server([&] { script.Peer.Write(burst); });
        script.Run(awaitBurst);
    };

    LoopbackPeer barePeer;
    const Socket bare = Socket::Connect(SocketAddress::Resolve("127.0.0.1", barePeer.GetPort()));
    barePeer.Accept();
    const auto bareReader = [&] {
        const std::jthread server([&] { barePeer.Write(burst); });
        std::uint8_t header[Constants::PACK_HEAD_LEN], body[kBodySize];
        for (int i = 0; i < kBurst; ++i) {
            ReceiveAll(bare, header);
            ReceiveAll(bare, body);
        }
    };
    ReportAtLeast("rate of 64-byte messages at a Lua handler / at a bare reader",
                  1 / TimeRatio(throughHandler, bareReader), 0.8);
}

VANTOR_BENCHMARK(SendAndEncode) {
    ConnectedScript script;
    const std::jthread server([&] {
        while (script.Peer.Read()) {
        }
    });
    script.Run(R"(local body, bytes = ("x"):rep(64), VantorClient.ByteArray()
                  local function withoutGarbage(work)
                      return function()
                          local before = collectgarbage("count")
                          for i = 1, 10000 do work(i) end
                          assert(not warm or collectgarbage("count") == before, "the script heap grew")
                      end
                  end
                  send = withoutGarbage(function(i) net:SendLuaProtobuf(id, i, body) end)
                  encode = withoutGarbage(function(i)
                      bytes:Clear() bytes:WriteInt32(i) bytes:WriteDouble(i) bytes:WriteUTF(body) bytes:GetData()
                  end)
                  collectgarbage("stop")
                  send() encode() warm = true)");
    const auto allocationsOf = [&](std::string_view call) {
        return AllocationsOf([&] { script.Run(call); }) - AllocationsOf([&] { script.Run(""); });
    };
    ReportAtMost("allocations in 10,000 script sends", allocationsOf("send()"), 0);
    ReportAtMost("allocations in 10,000 encoded messages", allocationsOf("encode()"), 0);
    NetManager::Instance().Stop();
}

} // namespace vantor::bench
