#include "network/link/NameLookUp.h"

#include <thread>

namespace vantor {

NameLookUp::NameLookUp(Resolver resolve, std::string host, std::uint16_t port) {
    std::thread([answer = mAnswer, resolve = std::move(resolve), host = std::move(host), port] {
        std::vector<SocketAddress> addresses;
        std::exception_ptr failure;
        try {
            addresses = resolve(host, port);
        } catch (...) {
            failure = std::current_exception();
        }
        const std::lock_guard lock(answer->lock);
        answer->addresses = std::move(addresses);
        answer->failure = failure;
        answer->finished = true;
        answer->done.notify_all();
    }).detach();
}

std::optional<std::vector<SocketAddress>> NameLookUp::Await(const std::stop_token& cancel) const {
    std::unique_lock lock(mAnswer->lock);
    if (!mAnswer->done.wait(lock, cancel, [this] { return mAnswer->finished; }))
        return std::nullopt;
    if (mAnswer->failure)
        std::rethrow_exception(mAnswer->failure);
    return mAnswer->addresses;
}

} // namespace vantor
