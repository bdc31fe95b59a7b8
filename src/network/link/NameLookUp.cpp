/*
 * Runs a blocking resolver on a detached thread and hands its result to the waiting caller. Await
 * first takes one of a limited number of places, then starts the thread and waits on an Answer
 * that both sides own. The thread captures copies and shared pointers but not the NameLookUp, so
 * the caller may leave at any time.
 */
#include "network/link/NameLookUp.h"

#include "network/link/SocketError.h"

#include <thread>

namespace vantor {
namespace {

/// The look-ups in flight in the process. Shared with their threads, which may outlive the static one.
struct InFlight {
    std::mutex lock;
    std::condition_variable_any ended;
    int count = 0;

    bool Enter(const std::stop_token& cancel) {
        std::unique_lock held(lock);
        // The wait fails if a cancel comes while all places are taken; if one is free, it is taken
        // even after a cancel.
        if (!ended.wait(held, cancel, [this] { return count < NameLookUp::kMostInFlight; }))
            return false;
        ++count;
        return true;
    }

    void Leave() {
        const std::lock_guard held(lock);
        --count;
        ended.notify_one();
    }
};

const std::shared_ptr<InFlight>& GetInFlight() {
    static const auto inFlight = std::make_shared<InFlight>();
    return inFlight;
}

} // namespace

std::optional<std::vector<SocketAddress>> NameLookUp::Await(const std::stop_token& cancel) {
    const std::shared_ptr<InFlight>& inFlight = GetInFlight();
    if (!inFlight->Enter(cancel))
        return std::nullopt;
    const auto answer = std::make_shared<Answer>();
    try {
        std::thread([answer, inFlight, resolve = std::move(mResolve), host = std::move(mHost), port = mPort] {
            std::vector<SocketAddress> addresses;
            std::optional<std::string> failure;
            std::optional<int> failureNumber;
            try {
                addresses = resolve(host, port);
            } catch (const SocketError& error) {
                failure = error.what();
                failureNumber = error.GetNumber();
            } catch (const std::exception& error) {
                failure = error.what();
            } catch (...) {
                // An exception that leaves a thread's function would end the process.
                failure = "the name could not be looked up";
            }
            // The place is given back before the answer is published, so a caller who has its
            // answer no longer occupies one.
            inFlight->Leave();
            const std::lock_guard lock(answer->lock);
            answer->addresses = std::move(addresses);
            answer->failure = std::move(failure);
            answer->failureNumber = failureNumber;
            answer->finished = true;
            answer->done.notify_all();
        }).detach();
    } catch (...) {
        // Without a thread nobody else would give the place back, and after eight such failures
        // each further look-up would wait until cancelled.
        inFlight->Leave();
        throw;
    }

    std::unique_lock lock(answer->lock);
    // An answer that has already arrived is used even if a cancel was requested meanwhile.
    if (!answer->done.wait(lock, cancel, [&] { return answer->finished; }))
        return std::nullopt;
    // A SocketError sets both fields, so its number has to be tested first or it would be lost.
    if (answer->failureNumber)
        throw SocketError(*answer->failureNumber, *answer->failure);
    if (answer->failure)
        throw Error("{}", *answer->failure);
    return std::move(answer->addresses);
}

} // namespace vantor
