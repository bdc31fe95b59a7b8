#include "network/NetManager.h"
#include "network/link/TCPClient.h"
#include "support/Measure.h"
#include "support/figures/NetworkFigures.h"

#include <ctime>

namespace vantor::bench {
namespace {

using test::ConnectedScript;
using test::LoopbackPeer;

constexpr int kBurst = 100'000;
constexpr std::size_t kBodySize = 64;
/// As many as a connection holds unread, so that all of them are queued before delivery begins.
constexpr int kQueued = 50'000;

/// What a bare C++ reader of a connection does with its messages: counts them, and reads each body.
class CountingListener : public ConnectionListener {
public:
    void OnConnected(int, const std::string&, int) override { Connected = true; }
    void OnConnectFailed(int) override {}
    void OnLinkFailed(int, TCPEvent) override {}
    void OnReceived(int, int, ByteView body) override {
        ++Count;
        benchmark::DoNotOptimize(body.front());
    }

    bool Connected = false;
    std::int64_t Count = 0;
};

/// CPU seconds that this thread has used.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The CPU time that this thread spends in `update` until `count` reaches `target`. Between updates that find
/// nothing it sleeps, so that how the receive thread happens to be scheduled costs it nothing.
template <class Update, class Count>
double DeliveryTime(Update update, Count count, std::int64_t target) {
    double spent = 0;
    for (std::int64_t delivered = count(); delivered < target;) {
        const double start = ThreadSeconds();
        update();
        spent += ThreadSeconds() - start;
        if (const std::int64_t now = count(); now == delivered)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        else
            delivered = now;
    }
    return spent;
}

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

// The main thread's own share of receiving: handing queued messages to a Lua handler, against handing the same to a
// C++ listener through the same queue. The burst is written and left to queue before the clock starts.
VANTOR_BENCHMARK(DeliverQueued) {
    static_assert(kQueued * (kBodySize + TCPClient::kQueuedMessageCost) < LinkLimits().unreadBytes,
                  "the messages do not all fit in the queue");
    std::string burst;
    for (int i = 0; i < kQueued; ++i)
        burst += LoopbackPeer::Frame(1, std::string(kBodySize, static_cast<char>(i)));
    const auto settle = [] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); };

    ConnectedScript script;
    script.Run("count = 0");
    const auto toHandler = [&] {
        script.Run("count = 0 collectgarbage()"); // Every round starts from the same heap.
        script.Peer.Write(burst);
        settle();
        return DeliveryTime([] { NetManager::Instance().Update(); }, [&] { return script.GetCount(); }, kQueued);
    };

    LoopbackPeer barePeer;
    TCPClient bare(0);
    CountingListener listener;
    bare.Connect("127.0.0.1", barePeer.GetPort());
    barePeer.Accept();
    while (!listener.Connected)
        bare.Update(&listener);
    const auto toBareReader = [&] {
        listener.Count = 0;
        barePeer.Write(burst);
        settle();
        return DeliveryTime([&] { bare.Update(&listener); }, [&] { return listener.Count; }, kQueued);
    };

    // One round's time differs from the next by up to a factor of two, and the C++ listener's takes a few
    // milliseconds; the CPU time leaves out waits for the processor. So the figure is the ratio of the total times of
    // all rounds after a first one.
    toHandler();
    toBareReader();
    double handler = 0, bareReader = 0;
    for (int round = 0; round < 20; ++round) {
        handler += toHandler();
        bareReader += toBareReader();
    }
    ReportAtMost("main thread's time to deliver 50,000 queued messages to a Lua handler / to a C++ listener",
                 handler / bareReader, 10);
}

// A server that sends header-only frames without a pause, for as long as it likes, to a Lua handler: one Update must
// still end, having delivered no more than the connection may hold unread, whatever the receiving thread adds
// meanwhile.
VANTOR_BENCHMARK(FloodedUpdate) {
    constexpr int kChunk = 1 << 16;
    constexpr int kFlood = 62 * kChunk;
    std::string chunk;
    for (int i = 0; i < kChunk; ++i)
        chunk += LoopbackPeer::Frame(i & 0xFFFF, "");

    ConnectedScript script;
    script.Run("count = 0");
    const std::jthread server([&] {
        for (int sent = 0; sent < kFlood; sent += kChunk)
            script.Peer.Write(chunk);
    });
    std::int64_t most = 0;
    double longest = 0;
    while (script.GetCount() < kFlood) {
        const std::int64_t before = script.GetCount();
        longest = std::max(longest, SecondsOf([&] { script.Run("net:Update()"); }));
        most = std::max(most, script.GetCount() - before);
    }
    constexpr double kHeld = double(LinkLimits().unreadBytes) / TCPClient::kQueuedMessageCost;
    fmt::print("longest Update under a flood of {} header-only frames: {:.1f} ms, most delivered by one: {}\n", kFlood,
               longest * 1e3, most);
    ReportAtMost(
        "most header-only frames that one Update delivers to a Lua handler under a flood / what may wait unread",
        double(most) / kHeld, 1);
}

VANTOR_BENCHMARK(SendAndEncode) {
    const test::SendFigures figures = test::MeasureSendAndEncode();
    ReportAtMost("allocations in 10,000 script sends", figures.sends, 0);
    ReportAtMost("allocations in 10,000 encoded messages", figures.encodes, 0);
}

} // namespace vantor::bench
