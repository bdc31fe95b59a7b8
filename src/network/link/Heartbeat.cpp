/*
 * Runs a thread that sleeps until a spell is enabled, sends the current time, and pauses for the
 * interval before it looks again. The setters and the thread share the settings under mMutex, and
 * Enable wakes the thread through mChanged.
 */
#include "network/link/Heartbeat.h"

#include "network/link/ProtobufSerializer.h"

#include <algorithm>

namespace vantor {

using std::chrono::seconds;
using std::chrono::steady_clock;
using std::chrono::system_clock;

void Heartbeat::Start(std::function<void(const TCPPack&)> send) {
    // Assigning over a running std::jthread asks it to stop and joins it.
    mHeartBeatThread = std::jthread([this, send = std::move(send)](const std::stop_token& stop) { Run(stop, send); });
}

void Heartbeat::Enable(int intervalSeconds, int durationSeconds) {
    const std::lock_guard lock(mMutex);
    mBackGroundHeartBeatEnable = true;
    mIntervalTime = seconds(std::max(intervalSeconds, 1));
    mHeartBeatDurationTime = seconds(durationSeconds);
    mHeartBeatStartTime = system_clock::now();
    mChanged.notify_one();
}

void Heartbeat::Disable() {
    const std::lock_guard lock(mMutex);
    // Needs no wake-up: the thread checks the spell again before its next send.
    mBackGroundHeartBeatEnable = false;
}

void Heartbeat::SetMessageNumber(std::uint16_t msgNo) {
    const std::lock_guard lock(mMutex);
    mHeartbeatID = msgNo;
}

// The caller holds mMutex. A duration of zero or less is over at once.
bool Heartbeat::IsInSpell() const {
    return mBackGroundHeartBeatEnable && system_clock::now() - mHeartBeatStartTime < mHeartBeatDurationTime;
}

void Heartbeat::Run(const std::stop_token& stop, const std::function<void(const TCPPack&)>& send) {
    std::unique_lock lock(mMutex);
    // The wait may return true although a stop was requested, hence the second test.
    while (mChanged.wait(lock, stop, [this] { return IsInSpell(); }) && !stop.stop_requested()) {
        const std::uint16_t msgNo = mHeartbeatID;
        lock.unlock();
        const seconds now = std::chrono::round<seconds>(system_clock::now().time_since_epoch());
        send({msgNo, ProtobufSerializer::Serialize(now.count())});
        lock.lock();

        // A new interval applies to the pause that is under way.
        const steady_clock::time_point sent = steady_clock::now();
        // Starting from 0, which no interval can be, ensures a first wait. If 5 seconds become 2
        // after 3 have passed, the second wait has already expired and the next send follows at
        // once.
        for (seconds interval{0}; interval != mIntervalTime;) {
            interval = mIntervalTime;
            mChanged.wait_until(lock, stop, sent + interval, [&] { return interval != mIntervalTime; });
        }
    }
}

} // namespace vantor
