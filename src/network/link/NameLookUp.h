#pragma once

#include "network/link/Socket.h"

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace vantor {

/// Turns a host name into addresses on a thread of its own. A look-up cannot be cancelled and may take seconds on a
/// phone's network, so nobody ever waits for that thread: whoever no longer wants the answer stops waiting, and the
/// answer is dropped when it comes.
class NameLookUp {
public:
    using Resolver = std::function<std::vector<SocketAddress>(const std::string& host, std::uint16_t port)>;

    /// Begins at once. Throws only if no thread can be started.
    NameLookUp(Resolver resolve, std::string host, std::uint16_t port);

    /// The addresses, or nothing once `cancel` is requested. Throws what the resolver threw.
    std::optional<std::vector<SocketAddress>> Await(const std::stop_token& cancel) const;

private:
    /// Shared with the look-up's thread, which may outlive everything else.
    struct Answer {
        std::mutex lock;
        std::condition_variable_any done;
        bool finished = false;
        std::vector<SocketAddress> addresses;
        std::exception_ptr failure;
    };

    std::shared_ptr<Answer> mAnswer = std::make_shared<Answer>();
};

} // namespace vantor
