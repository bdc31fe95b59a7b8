#pragma once

#include "network/link/Socket.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace vantor {

/// Turns a host name into addresses on a thread of its own. A look-up cannot be cancelled and may take seconds on a
/// phone's network, so nobody ever waits for that thread: whoever no longer wants the answer stops waiting, and the
/// answer is dropped when it comes.
///
/// Since an abandoned look-up keeps its thread until the resolver answers, the process runs at most kMostInFlight of
/// them at once. One more waits for the first of them to end, and giving up ends that wait too, so connecting and
/// giving up at any rate never adds threads.
class NameLookUp {
public:
    using Resolver = std::function<std::vector<SocketAddress>(const std::string& host, std::uint16_t port)>;

    static constexpr int kMostInFlight = 8;

    /// Only keeps what to look up: Await begins.
    NameLookUp(Resolver resolve, std::string host, std::uint16_t port)
        : mResolve(std::move(resolve)), mHost(std::move(host)), mPort(port) {}

    /// Waits for room among the look-ups in flight, starts this one and waits for its addresses. Nothing once
    /// `cancel` is requested. Throws what the resolver threw, or if no thread can be started. Once only.
    std::optional<std::vector<SocketAddress>> Await(const std::stop_token& cancel);

private:
    /// Shared with the look-up's thread, which may outlive everything else.
    struct Answer {
        std::mutex lock;
        std::condition_variable_any done;
        bool finished = false;
        std::vector<SocketAddress> addresses;
        /// What the resolver threw, as words and, for a SocketError, its number. Not the exception itself: its last
        /// owner could then be either thread, and the reference count that decides which is out of the thread
        /// sanitizer's sight.
        std::optional<std::string> failure;
        std::optional<int> failureNumber;
    };

    Resolver mResolve;
    std::string mHost;
    std::uint16_t mPort;
};

} // namespace vantor
