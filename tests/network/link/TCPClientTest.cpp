#include "network/link/TCPClient.h"

#include "support/LoopbackPeer.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <random>
#include <semaphore>

namespace vantor {
namespace {

using test::LoopbackPeer;
using testing::ElementsAre;
using testing::IsEmpty;

const std::thread::id kMainThread = std::this_thread::get_id();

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
        EXPECT_FALSE(client.IsConnected()) << "after " << ending.size() << " bytes of an ending";
        Step(10);
        EXPECT_THAT(Await(0), IsEmpty());
    }
    EXPECT_TRUE(StepUntil([&] { return Logged.Count("监听收包错误ERROR：", Severity::Info) >= 5; }));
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

TEST_F(TCPClientTest, AServerThatClosesEndsTheLinkAtOnceAndWritingToItRaisesNoSignal) {
    Connect();
    peer.Close();
    EXPECT_THAT(Await(1), ElementsAre("failed 8"));
    EXPECT_FALSE(client.IsConnected());
    client.Send({1, {}});
    Step(10);
    EXPECT_THAT(Await(0), IsEmpty());

    // Sends that race with the close: whichever end notices first, the link is lost once, and then stays lost.
    Connect();
    peer.Close();
    while (client.IsConnected())
        client.Send({1, {}});
    EXPECT_TRUE(StepUntil([&] {
        client.Update(this);
        return !events.empty() && events.back() == "failed 8";
    }));
    EXPECT_THAT(std::exchange(events, {}),
                testing::AnyOf(ElementsAre("failed 8"), ElementsAre("failed 7", "failed 7", "failed 8")));
    Step(10);
    EXPECT_THAT(Await(0), IsEmpty());
}

TEST_F(TCPClientTest, AFailedConnectIsOneEvent) {
    client.Connect("not a name", 1);
    EXPECT_THAT(Await(1), ElementsAre("refused"));

    const std::uint16_t closedPort = LoopbackPeer().GetPort();
    client.Connect("127.0.0.1", closedPort);
    EXPECT_THAT(Await(1), ElementsAre("refused"));
    EXPECT_TRUE(StepUntil([&] { return Logged.Has("TCP state = NET_CONNECT_FAIL , code = 10061"); }));
}

TEST_F(TCPClientTest, ALookUpHoldsNothingUpAndOneGivenUpNeverConnects) {
    // Names that answer only when the test lets them, with the address of the peer.
    struct Names {
        std::counting_semaphore<4> first{0}, second{0};
        std::atomic<std::thread::id> askedOn;
        std::atomic<int> answered = 0;
    };
    const auto names = std::make_shared<Names>();
    const std::uint16_t port = peer.GetPort();
    TCPClient slow(1, {}, [names, port](const std::string& host, std::uint16_t) {
        names->askedOn = std::this_thread::get_id();
        if (names->askedOn.load() != kMainThread) // Waiting on the main thread would hold the test itself.
            (host == "first" ? names->first : names->second).acquire();
        ++names->answered;
        return SocketAddress::Resolve("127.0.0.1", port);
    });

    slow.Connect("first", 0);
    ASSERT_TRUE(StepUntil([&] { return names->askedOn.load() != std::thread::id(); }));
    EXPECT_NE(names->askedOn.load(), kMainThread);
    Step(10);
    slow.Update(this);
    EXPECT_THAT(events, IsEmpty());
    names->first.release();
    peer.Accept();
    EXPECT_THAT(Await(1, &slow), ElementsAre("connected first"));

    // Given up while it waits for its answer, by Close and by a new connect; neither waits for it.
    slow.Connect("second", 0);
    slow.Close();
    slow.Connect("second", 0);
    slow.Connect("first", 0);
    names->first.release();
    peer.Accept();
    EXPECT_THAT(Await(1, &slow), ElementsAre("connected first"));
    names->second.release();
    names->second.release();
    EXPECT_TRUE(StepUntil([&] { return names->answered == 4; }));
    Step(10);
    slow.Update(this);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_TRUE(slow.IsConnected());
}

TEST_F(TCPClientTest, LookUpsInFlightAreBoundedAndOneBeyondThemWaitsForRoom) {
    // Names that answer only once the test lets them.
    struct Names {
        std::mutex lock;
        std::condition_variable answered;
        bool answer = false;
    };
    const auto names = std::make_shared<Names>();
    const std::uint16_t port = peer.GetPort();
    const auto resolve = [names, port](const std::string&, std::uint16_t) {
        std::unique_lock lock(names->lock);
        names->answered.wait(lock, [&] { return names->answer; });
        return SocketAddress::Resolve("127.0.0.1", port);
    };
    const auto threads = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}); };
    // A sanitizer's runtime may start a thread of its own beside the first one that the process starts.
    std::thread([] {}).join();
    const auto before = threads();

    // Given up at once, or once their look-up is under way: either way they hold no thread but the look-up's.
    for (int i = 0; i < 3 * NameLookUp::kMostInFlight; ++i) {
        TCPClient givenUp(i, {}, resolve);
        givenUp.Connect("slow", 0);
        if (i % 2 == 1)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    TCPClient last(99, {}, resolve);
    last.Connect("slow", 0);
    // The connect threads of those given up end soon after; the look-ups that stay are bounded.
    EXPECT_TRUE(StepUntil([&] { return threads() <= before + NameLookUp::kMostInFlight + 1; })) << threads();

    {
        const std::lock_guard lock(names->lock);
        names->answer = true;
    }
    names->answered.notify_all();
    peer.Accept();
    EXPECT_THAT(Await(1, &last), ElementsAre("connected slow"));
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
        // However busy the machine, the stall timer cannot run out first, nor the limit be reached at all.
        {LinkLimits{.sendStall = std::chrono::hours(1)}, SocketError::kNoBufferSpace},
        {LinkLimits{.unsentBytes = 2 * bytes, .sendStall = std::chrono::milliseconds(300)}, SocketError::kTimedOut},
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

/// Checks that messages numbered 0, 1, 2, ... arrive whole and in order, and counts them.
struct InOrder : ConnectionListener {
    explicit InOrder(std::size_t bodySize) : bodySize(bodySize) {}
    void OnConnected(int, const std::string&, int) override {}
    void OnConnectFailed(int) override { sound = false; }
    void OnLinkFailed(int, TCPEvent) override { sound = false; }
    void OnReceived(int, int msgNo, ByteView body) override {
        sound &= msgNo == (count++ & 0xFFFF) && body.size() == bodySize;
        if (onReceived)
            onReceived();
    }
    std::size_t bodySize;
    int count = 0;
    bool sound = true;
    std::function<void()> onReceived;
};

TEST_F(TCPClientTest, AListenerThatUpdatesAgainGetsEachMessageOnceAndNeverGoesDeeper) {
    struct Nesting : InOrder {
        Nesting() : InOrder(1) {}
        TCPClient* client = nullptr;
        int depth = 0, deepest = 0;
        void OnReceived(int id, int msgNo, ByteView body) override {
            deepest = std::max(deepest, ++depth);
            InOrder::OnReceived(id, msgNo, body);
            client->Update(this);
            --depth;
        }
    } nesting;
    nesting.client = &client;
    Connect();
    constexpr int kMessages = 300;
    std::string stream;
    for (int i = 0; i < kMessages; ++i)
        stream += LoopbackPeer::Frame(i, "n");
    peer.Write(stream);
    EXPECT_TRUE(StepUntil([&] {
        client.Update(&nesting);
        return nesting.count >= kMessages;
    }));
    EXPECT_EQ(nesting.count, kMessages);
    EXPECT_TRUE(nesting.sound);
    EXPECT_EQ(nesting.deepest, 1);
}

TEST_F(TCPClientTest, AServerIsHeldBackWhileUpdateIsNotCalledAndNothingIsLost) {
    peer.LimitBuffers(16 << 10);
    InOrder listener(4000);
    Connect();

    // Past its limit the client holds at most one more message and its reader's buffer; the system holds little.
    const std::size_t limit = LinkLimits{}.unreadBytes, ceiling = limit + (1 << 20);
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
    ASSERT_TRUE(StepUntil([&] { return client.GetUnreadBytes() >= limit; }));
    EXPECT_LE(client.GetUnreadBytes(), limit + 4000 + TCPClient::kQueuedMessageCost);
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

TEST_F(TCPClientTest, AServerThatNeverPausesCannotHoldUpdate) {
    // Room for so many header-only messages unread; the server sends twenty times as many at once.
    constexpr int kHeld = 1000, kFlood = 20 * kHeld;
    TCPClient flooded(1, {.unreadBytes = kHeld * TCPClient::kQueuedMessageCost});
    InOrder listener(0);
    Connect(&flooded);
    std::string flood;
    for (int i = 0; i < kFlood; ++i)
        flood += LoopbackPeer::Frame(i & 0xFFFF, "");
    const std::jthread server([&] { peer.Write(flood); });

    // Once the receiver has refilled what the first delivery made room for, a message is queued that was not when
    // the Update began.
    ASSERT_TRUE(StepUntil([&] { return flooded.GetUnreadBytes() >= kHeld * TCPClient::kQueuedMessageCost; }));
    int inThisUpdate = 0;
    listener.onReceived = [&] {
        if (++inThisUpdate == 1 && listener.count == 1) {
            EXPECT_TRUE(StepUntil([&] { return flooded.GetUnreadBytes() >= kHeld * TCPClient::kQueuedMessageCost; }));
        }
    };
    flooded.Update(&listener);
    EXPECT_EQ(inThisUpdate, kHeld);

    // What was left for later comes whole and in order, no Update taking more than could be queued.
    int most = 0;
    EXPECT_TRUE(StepUntil([&] {
        inThisUpdate = 0;
        flooded.Update(&listener);
        most = std::max(most, inThisUpdate);
        return listener.count >= kFlood || !listener.sound;
    }));
    EXPECT_LE(most, kHeld);
    EXPECT_EQ(listener.count, kFlood);
    EXPECT_TRUE(listener.sound);
}

TEST_F(TCPClientTest, AFailingWaitForRoomFailsTheLinkAndNotTheProcess) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The undefined-behaviour checks need descriptors of their own to look at objects";
#endif
    peer.LimitBuffers(16 << 10);
    Connect();
    // The system refuses to watch more descriptors than a process may open, so the writer's wait fails.
    rlimit open{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &open), 0);
    const rlimit none{0, open.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
    const std::string body(4000, 'w');
    for (int i = 0; i < 200 && client.IsConnected(); ++i)
        client.Send({1, AsBytes(body)});
    const bool failed = StepUntil([&] { return !client.IsConnected(); });
    setrlimit(RLIMIT_NOFILE, &open);
    EXPECT_TRUE(failed);
    EXPECT_THAT(Await(2), ElementsAre("failed 7", "failed 8"));
    EXPECT_TRUE(Logged.Has("TCP state = NET_SEND_FAIL , code = "));
}

} // namespace
} // namespace vantor
