#include "support/Measure.h"
#include "support/figures/NetworkFigures.h"

namespace vantor::bench {
namespace {

using test::ConnectedScript;
using test::LoopbackPeer;

constexpr int kBurst = 100'000;
constexpr std::size_t kBodySize = 64;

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
    const test::SendFigures figures = test::MeasureSendAndEncode();
    ReportAtMost("allocations in 10,000 script sends", figures.sends, 0);
    ReportAtMost("allocations in 10,000 encoded messages", figures.encodes, 0);
}

} // namespace vantor::bench
