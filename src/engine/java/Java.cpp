/*
 * Keeps the current Java side and a queue of messages to the game. Post only appends under the
 * mutex, from any thread; DeliverMessages later takes messages from the front and calls the
 * receiver with the lock released. The mutex does not cover the side and the receiver, so those
 * belong to one thread.
 */
#include "engine/java/Java.h"

#include "base/Log.h"
#include "base/Permanent.h"
#include "engine/java/DesktopJavaSide.h"

#include <deque>
#include <mutex>

namespace vantor::engine {
namespace {

struct State {
    std::unique_ptr<JavaSide> side;
    Java::Receiver receiver;
    /// Guards the messages.
    std::mutex mutex;
    std::deque<std::string> messages;
};

State& GetState() {
    static State& state = MakePermanent<State>();
    return state;
}

} // namespace

JavaSide& Java::GetSide() {
    if (!GetState().side)
        SetSide(std::make_unique<DesktopJavaSide>());
    return *GetState().side;
}

void Java::SetSide(std::unique_ptr<JavaSide> side) {
    GetState().side = std::move(side);
}

void Java::Post(std::string message) {
    const std::lock_guard lock(GetState().mutex);
    GetState().messages.push_back(std::move(message));
}

void Java::SetReceiver(Receiver receiver) {
    GetState().receiver = std::move(receiver);
}

void Java::DeliverMessages() {
    State& state = GetState();
    std::unique_lock lock(state.mutex);
    // What a receiver causes to be posted waits for the next frame, or an echo would never let this one end.
    for (std::size_t due = state.messages.size(); due > 0 && state.receiver; --due) {
        // Moved out because the receiver runs unlocked: it may call Post, which would deadlock on
        // a held mutex.
        const std::string message = std::move(state.messages.front());
        state.messages.pop_front();
        lock.unlock();
        try {
            // A copy, so that a receiver that calls SetReceiver does not destroy itself while
            // running.
            const Receiver receiver = state.receiver;
            receiver(message);
        } catch (const std::exception& failure) {
            Log::Error("Cannot handle a message from the Java side: {}", failure.what());
        }
        lock.lock();
    }
}

void Java::Reset() {
    SetSide(nullptr);
    SetReceiver(nullptr);
    const std::lock_guard lock(GetState().mutex);
    GetState().messages.clear();
}

} // namespace vantor::engine
