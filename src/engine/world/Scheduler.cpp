/*
 * Keeps a list of jobs and resumes each at most once a frame. Stopping only marks a job and frees
 * its routine; Update alone erases jobs, which keeps the loops over the list valid while routines
 * start and stop others.
 */
#include "engine/world/Scheduler.h"

#include "base/Permanent.h"
#include "engine/world/Guarded.h"
#include "engine/world/Time.h"

#include <algorithm>

namespace vantor::engine {

Scheduler& Scheduler::Get() {
    static Scheduler& scheduler = MakePermanent<Scheduler>();
    return scheduler;
}

RoutineId Scheduler::Start(Component& owner, Routine routine, std::string callName) {
    Job& job = mJobs.emplace_back(Job{RoutineId{++mLastId}, owner, std::move(callName), std::move(routine)});
    // Runs the routine at once up to its first wait, before the caller gets the id.
    Resume(job);
    return job.id;
}

void Scheduler::Stop(RoutineId id) {
    for (Job& job : mJobs)
        if (job.id == id)
            Stop(job);
}

void Scheduler::Stop(const Component& owner, std::string_view callName) {
    for (Job& job : mJobs)
        if (job.owner.GetHandle() == owner.GetHandle() && job.callName == callName)
            Stop(job);
}

bool Scheduler::IsRunning(const Component& owner, std::string_view callName) const {
    return std::any_of(mJobs.begin(), mJobs.end(), [&](const Job& job) {
        return !job.stopped && job.owner.GetHandle() == owner.GetHandle() && job.callName == callName;
    });
}

void Scheduler::Update() {
    const NotReentered entry(mUpdating);
    // Jobs started during this loop join the end of the list and are reached by it; their frame
    // number keeps them from running twice.
    for (Job& job : mJobs)
        if (!job.stopped && job.resumedFrame != Time::GetFrameCount())
            Resume(job);
    mJobs.remove_if([](const Job& job) { return job.stopped; });
}

void Scheduler::Resume(Job& job) {
    // Stays false when the owner is gone, so the job is then stopped.
    bool goesOn = false;
    if (const Component* owner = job.owner.Get()) {
        job.resumedFrame = Time::GetFrameCount();
        job.executing = true;
        Guarded(*owner, [&] { goesOn = job.routine.Resume(); });
        job.executing = false;
    }
    // A job that stopped itself comes here no longer executing, so this second Stop releases its
    // routine.
    if (!goesOn || job.stopped)
        Stop(job);
}

void Scheduler::Stop(Job& job) {
    job.stopped = true;
    if (!job.executing) // One that stops itself is dropped when it reaches its next wait.
        job.routine = {};
}

} // namespace vantor::engine
