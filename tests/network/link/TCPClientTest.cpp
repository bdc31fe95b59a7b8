#include "network/link/TCPClient.h"

#include "support/LoopbackPeer.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

#include <fstream>
#include <future>
#include <random>

namespace vantor {
namespace {

using test::LoopbackPeer;
using testing::ElementsAre;
using testing::IsEmpty;

/// The most that the system can hold of a stream whose receiver does not read: what a test must add to the client's
/// own limits before it can tell that the client holds more.
std::size_t SystemBuffering() {
    std::size_t total = 0;
    for (const char* setting : {"/proc/sys/net/ipv4/tcp_rmem", "/proc/sys/net/ipv4/tcp_wmem"}) {
        std::size_t least = 0, usual = 0, most = 0;
        std::ifstream(setting) >> least >> usual >> most;
        total += most;
    }
    EXPECT_GT(total, 0);
    return total;
}

class TCPClientTest : public testing::Test, public test::TestEngine, public ConnectionListener {
protected:
    void OnConnected(int, const std::string& host, int) override { events.push_back("connected " + host); }
    void OnConnectFailed(int) override { events.emplace_back("refused"); }
    void OnLinkFailed(int, TCPEvent cause) override { events.push_back(fmt::format("failed {}", int(cause))); }
    void OnReceived(int, int msgNo, ByteView body) override {
        events.push_back(fmt::format("{}:{}", msgNo, AsText(body)));
    }

    /// The next `count` events, and any that came with them.
    std::vector<std::string> Await(std::size_t count, TCPClient* from = nullptr) {
        EXPECT_TRUE(StepUntil([&] {
            (from ? *from : client).Update(this);
            return events.size() >= count;
        }));
        return std::exchange(events, {});
    }

    void Connect(TCPClient* which = nullptr) {
        (which ? *which : client).Connect("127.0.0.1", peer.GetPort());
        peer.Accept();
        ASSERT_THAT(Await(1, which), ElementsAre("connected 127.0.0.1"));
    }

    LoopbackPeer peer;
    TCPClient client{0};
    std::vector<std::string> events;
};

TEST_F(TCPClientTest, AnyCuttingOfTheStreamGivesEveryMessageOnceAndThenOneFailure) {
    const std::string frame = LoopbackPeer::Frame(1, "never finished");
    const std::string endings[] = {"", frame.substr(0, 3), frame.substr(0, 9), std::string("\1\0\0\0", 4) + frame,
                                   std::string(4, '\0') + frame};
    std::mt19937 random(3);
    for (const std::string& ending : endings) {
        std::vector<std::string> expected;
        std::string stream;
        for (int i = 0; i < 300; ++i) {
            const std::size_t sizes[] = {0, 1, random() % 40, random() % 3000};
            std::string body(i % 60 == 7 ? 65533 : sizes[random() % 4], 0);
            std::generate(body.begin(), body.end(), [&] { return static_cast<char>(random()); });
            const int msgNo = i == 0 ? 65535 : random() % 65536;
            stream += LoopbackPeer::Frame(msgNo, body);
            expected.push_back(fmt::format("{}:{}", msgNo, body));
        }
        stream += ending;
        expected.emplace_back("failed 8");

        Connect();
        for (std::size_t at = 0, piece; at < stream.size(); at += piece) {
            piece = 1 + random() % (random() % 2 ? 4 : 6000);
            peer.Write(std::string_view(stream).substr(at, piece));
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
        peer.Close();
        EXPECT_TRUE(Await(expected.size()) == expected);
        Step(10);
        EXPECT_THAT(Await(0), IsEmpty());
    }
    EXPECT_EQ(Logged.Count("监听收包错误ERROR：", Severity::Info), 5);
}

TEST_F(TCPClientTest, SendsFramesUpToTheLimitAndRefusesLongerOnes) {
    client.Send({1, AsBytes("too early")});
    Connect();
    const std::string longest(4092, 'x');
    client.Send({0x1234, AsBytes(longest)});
    client.Send({2, AsBytes(longest + 'x')});
    client.Send({3, {}});
    EXPECT_THAT(Await(1), ElementsAre("failed 7"));
    EXPECT_TRUE(Logged.Has("TCP state = NET_SEND_FAIL , message = "));
    client.Close();

    std::string wire;
    Bytes piece(5000);
    while (const std::size_t count = peer.GetClient().Receive(piece))
        wire += AsText(ByteView(piece).first(count));
    EXPECT_EQ(wire, LoopbackPeer::Frame(0x1234, longest) + LoopbackPeer::Frame(3, ""));
    EXPECT_THAT(Await(0), IsEmpty());
}

TEST_F(TCPClientTest, WritingToAClosedPeerIsReportedAndRaisesNoSignal) {
    Connect();
    peer.Close();
    EXPECT_THAT(Await(1), ElementsAre("failed 8"));
    ASSERT_TRUE(StepUntil([&] {
        client.Send({1, {}});
        return !client.IsConnected();
    }));
    client.Send({1, {}});
    EXPECT_THAT(Await(2), ElementsAre("failed 7", "failed 7"));
    EXPECT_TRUE(Logged.Has("TCP state = NET_SEND_FAIL , code = 10058"));
}

TEST_F(TCPClientTest, AFailedConnectIsOneEvent) {
    client.Connect("not a name", 1);
    EXPECT_THAT(Await(0), ElementsAre("refused"));

    const std::uint16_t closedPort = LoopbackPeer().GetPort();
    client.Connect("127.0.0.1", closedPort);
    EXPECT_THAT(Await(1), ElementsAre("refused"));
    EXPECT_TRUE(Logged.Has("TCP state = NET_CONNECT_FAIL , code = 10061"));
}

TEST_F(TCPClientTest, SpeaksIPv6AndTriesEachAddressInItsOwnFamily) {
    std::vector<SocketAddress> addresses = SocketAddress::Resolve("::1", 1);
    addresses.push_back(SocketAddress::Resolve("127.0.0.1", peer.GetPort()).front());
    EXPECT_NO_THROW(Socket::Connect(addresses));

    std::optional<LoopbackPeer> peer6;
    try {
        peer6.emplace("::1");
    } catch (const SocketError& failure) {
        return Log::Warning("IPv6 goes untested, since this host has no such loopback: {}", failure.what());
    }
    client.Connect("::1", peer6->GetPort());
    peer6->Accept();
    peer6->Write(LoopbackPeer::Frame(6, "six"));
    EXPECT_THAT(Await(2), ElementsAre("connected ::1", "6:six"));
}

TEST_F(TCPClientTest, CloseCancelsAConnectInFlight) {
    // A listener whose queue is full leaves further connects unanswered for minutes.
    const LoopbackPeer full("127.0.0.1", 0);
    const Socket first = Socket::Connect(SocketAddress::Resolve("127.0.0.1", full.GetPort()));
    for (int round = 0; round < 40; ++round) {
        client.Connect("127.0.0.1", full.GetPort());
        std::this_thread::sleep_for(std::chrono::microseconds(round * 20));
        client.Close();
        ASSERT_THAT(Await(0), IsEmpty());
    }
    EXPECT_FALSE(Logged.Has("Exception"));
}

TEST_F(TCPClientTest, FramesFromTwoThreadsNeverInterleaveAndCloseMeetsSendsSafely) {
    TCPClient roomy(1, {.unsentBytes = 16 << 20}); // Room for all that the test reads, which the senders outpace.
    Connect(&roomy);
    std::atomic<bool> read = false, closed = false;
    const auto flood = [&](char letter) {
        const std::string body(4000 + letter % 2, letter);
        for (int i = 0; i < 1000; ++i)
            roomy.Send({static_cast<std::uint16_t>(letter), AsBytes(body)});
        read.wait(false);
        while (!closed)
            roomy.Send({static_cast<std::uint16_t>(letter), AsBytes(body)});
    };
    const std::jthread a(flood, 'a'), b(flood, 'b');
    int whole = 0;
    for (std::optional<LoopbackPeer::Message> message; whole < 2000 && (message = peer.Read()); ++whole)
        if (message->body != std::string(4000 + message->msgNo % 2, static_cast<char>(message->msgNo)))
            break;
    EXPECT_EQ(whole, 2000);
    read = true;
    read.notify_all();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    roomy.Close();
    closed = true;
}

TEST_F(TCPClientTest, AServerThatTakesNothingFailsTheLinkWhileNoSendWaits) {
    // Enough to fill what the system holds, and then more than the client will keep.
    const std::size_t bytes = SystemBuffering() + LinkLimits{}.unsentBytes + (1 << 20);
    const std::pair<LinkLimits, int> cases[] = {
        {LinkLimits{}, SocketError::kNoBufferSpace},
        {LinkLimits{.unsentBytes = bytes, .sendStall = std::chrono::milliseconds(300)}, SocketError::kTimedOut},
    };
    for (const auto& [limits, number] : cases) {
        TCPClient stuck(1, limits);
        Connect(&stuck);
        auto sending = std::async(std::launch::async, [&] {
            const std::string body(4000, 's');
            for (std::size_t sent = 0; sent < bytes && stuck.IsConnected(); sent += body.size())
                stuck.Send({1, AsBytes(body)});
        });
        if (sending.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            ADD_FAILURE() << "A send waits for the server";
            stuck.Close(); // which frees it
        }
        EXPECT_THAT(Await(2, &stuck), ElementsAre("failed 7", "failed 8"));
        EXPECT_TRUE(Logged.Has(fmt::format("TCP state = NET_SEND_FAIL , code = {} ", number)));
    }
}

TEST_F(TCPClientTest, AServerIsHeldBackWhileUpdateIsNotCalledAndNothingIsLost) {
    struct InOrder : ConnectionListener {
        void OnConnected(int, const std::string&, int) override {}
        void OnConnectFailed(int) override { sound = false; }
        void OnLinkFailed(int, TCPEvent) override { sound = false; }
        void OnReceived(int, int msgNo, ByteView body) override {
            sound &= msgNo == (count++ & 0xFFFF) && body.size() == 4000;
        }
        int count = 0;
        bool sound = true;
    } listener;
    Connect();

    // The client holds at most its own limit and a message, and its reader's buffer.
    const std::size_t ceiling = SystemBuffering() + LinkLimits{}.unreadBytes + (1 << 20);
    const int messages = static_cast<int>((ceiling + (8 << 20)) / 4004);
    std::atomic<std::size_t> written = 0;
    std::jthread server([&] {
        const std::string body(4000, 'f');
        try {
            for (int i = 0; i < messages; ++i, written += 4004)
                peer.Write(LoopbackPeer::Frame(i & 0xFFFF, body));
        } catch (const SocketError&) { // The client has gone.
        }
    });
    for (int waits = 0; waits < 100 && written < ceiling; ++waits)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_LT(written, ceiling);

    EXPECT_TRUE(StepUntil([&] {
        client.Update(&listener);
        return listener.count >= messages || !listener.sound;
    }));
    client.Close();
    server.join();
    EXPECT_EQ(written, messages * 4004u);
    EXPECT_TRUE(listener.sound);
}

} // namespace
} // namespace vantor
