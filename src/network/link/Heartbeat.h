#pragma once

#include "network/link/TCPPack.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace vantor {

/// Keeps connections alive while the game is in the background and no frames run: a thread that sends the time at
/// an interval, for a limited spell after it was enabled. The settings outlive the thread. Main thread only.
class Heartbeat {
public:
    /// `send` is called on the heartbeat's thread, with no lock held.
    void Start(std::function<void(const TCPPack&)> send);
    /// Joins the thread, after the send that may be under way.
    void Stop() { mHeartBeatThread = {}; }

    /// An interval below one second counts as one second. Enabling again restarts the spell.
    void Enable(int intervalSeconds, int durationSeconds);
    void Disable();
    void SetMessageNumber(std::uint16_t msgNo);

private:
    void Run(const std::stop_token& stop, const std::function<void(const TCPPack&)>& send);
    bool IsInSpell() const;

    std::mutex mMutex;
    std::condition_variable_any mChanged;
    bool mBackGroundHeartBeatEnable = false;
    std::chrono::seconds mIntervalTime{5};
    std::chrono::seconds mHeartBeatDurationTime{0};
    /// By the wall clock, which unlike the steady one goes on while a phone sleeps.
    std::chrono::system_clock::time_point mHeartBeatStartTime;
    std::uint16_t mHeartbeatID = 2 << 8 | 254;
    std::jthread mHeartBeatThread;
};

} // namespace vantor
