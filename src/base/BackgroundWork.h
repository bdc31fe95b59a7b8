#pragma once

#include <functional>
#include <memory>

namespace vantor {

/// Runs jobs on threads of its own and hands each job's follow-up back to the thread that owns this object. Jobs
/// start in the order they were posted; with more than one thread they may finish, and their follow-ups come back,
/// in another. The threads start with the first job and end with Stop.
class BackgroundWork {
public:
    using FollowUp = std::function<void()>;
    /// Must not throw, and may return no follow-up. It is destroyed on the thread that ran it; one that Stop drops
    /// before it began, on the owner's.
    using Job = std::function<FollowUp()>;

    explicit BackgroundWork(int threadCount);
    ~BackgroundWork();

    void Post(Job job);

    bool IsIdle() const { return mOutstanding == 0; }

    /// Runs the next follow-up. Never waits, not even for a lock: false if there is none at hand.
    bool FinishOne();

    /// The same, but waits for the jobs that are under way. False if none of them has a follow-up.
    bool AwaitOne();

    /// Waits for the jobs that have begun, drops all others and all follow-ups, and ends the threads.
    void Stop();

private:
    struct Shared;

    const int mThreadCount;
    std::unique_ptr<Shared> mShared;
    /// Jobs posted whose follow-up has not run.
    int mOutstanding = 0;
};

} // namespace vantor
