/*
 * Runs jobs on worker threads and returns their follow-ups to the owner. Post queues a job under
 * jobsLock; a worker takes it, runs it with no lock held and queues the result under
 * followUpsLock, from where FinishOne or AwaitOne runs it on the calling thread. mOutstanding has
 * no lock, so the public methods must all be called from one thread.
 */
#include "base/BackgroundWork.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace vantor {
namespace {

// The queue must not be empty, and the caller must hold the lock that guards it.
template <class T>
T TakeFront(std::deque<T>& queue) {
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

} // namespace

/// The two locks are never held together.
struct BackgroundWork::Shared {
    std::mutex jobsLock;
    std::condition_variable jobPosted;
    std::deque<Job> jobs;
    bool stopping = false;

    std::mutex followUpsLock;
    std::condition_variable jobFinished;
    std::deque<FollowUp> followUps;

    std::vector<std::thread> threads;

    Job AwaitJob() {
        std::unique_lock lock(jobsLock);
        jobPosted.wait(lock, [this] { return stopping || !jobs.empty(); });
        // Stopping wins over queued jobs, which is how Stop drops them. The null job ends the loop
        // in Work, so a posted job must hold a function.
        return stopping ? nullptr : TakeFront(jobs);
    }

    void Work() {
        while (Job job = AwaitJob()) {
            FollowUp followUp = job();
            // Destroys what the job captured on this thread, before the owner can see the
            // follow-up.
            job = nullptr;
            const std::lock_guard lock(followUpsLock);
            followUps.push_back(std::move(followUp));
            jobFinished.notify_one();
        }
    }
};

BackgroundWork::BackgroundWork(int threadCount) : mThreadCount(threadCount) {}

BackgroundWork::~BackgroundWork() {
    Stop();
}

void BackgroundWork::Post(Job job) {
    // Also true after Stop, so a later Post starts a fresh set of threads.
    if (!mShared) {
        mShared = std::make_unique<Shared>();
        for (int i = 0; i < mThreadCount; ++i)
            mShared->threads.emplace_back(&Shared::Work, mShared.get());
    }
    ++mOutstanding;
    const std::lock_guard lock(mShared->jobsLock);
    mShared->jobs.push_back(std::move(job));
    mShared->jobPosted.notify_one();
}

bool BackgroundWork::FinishOne() {
    while (!IsIdle()) {
        std::unique_lock lock(mShared->followUpsLock, std::try_to_lock);
        if (!lock || mShared->followUps.empty())
            break;
        const FollowUp followUp = TakeFront(mShared->followUps);
        // Unlocked before the call, so that workers can deliver meanwhile and the follow-up may
        // itself use this object.
        lock.unlock();
        // Counted off before it runs: inside the last follow-up IsIdle is already true. Empty
        // follow-ups are counted off too, and the loop goes on to the next.
        --mOutstanding;
        if (followUp) {
            followUp();
            return true;
        }
    }
    return false;
}

bool BackgroundWork::AwaitOne() {
    while (!FinishOne()) {
        if (IsIdle())
            return false;
        // FinishOne may have failed only because a worker held the lock, so this one blocks. As
        // jobs are outstanding, a follow-up is queued or still to come.
        std::unique_lock lock(mShared->followUpsLock);
        mShared->jobFinished.wait(lock, [this] { return !mShared->followUps.empty(); });
    }
    return true;
}

void BackgroundWork::Stop() {
    if (!mShared)
        return;
    {
        const std::lock_guard lock(mShared->jobsLock);
        // Set under the lock, or a worker that has just tested the condition could miss the
        // notification and sleep on.
        mShared->stopping = true;
        mShared->jobPosted.notify_all();
    }
    // jobsLock must be free by now, since a waking worker takes it again. Shared may go only after
    // the joins, because the workers use it through a plain pointer.
    for (std::thread& thread : mShared->threads)
        thread.join();
    mShared.reset();
    mOutstanding = 0;
}

} // namespace vantor
