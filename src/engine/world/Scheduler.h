#pragma once

#include "base/Assert.h"
#include "engine/world/Component.h"

#include <list>
#include <string>

namespace vantor::engine {

/// Resumes the components' routines and timed calls once a frame, in the order they were started. Components
/// reach it through their own operations.
class Scheduler {
public:
    static Scheduler& Get();

    /// `callName` is empty for a routine, and the name to cancel it by for a timed call.
    RoutineId Start(Component& owner, Routine routine, std::string callName = {});
    void Stop(RoutineId id);
    void Stop(const Component& owner, std::string_view callName);
    bool IsRunning(const Component& owner, std::string_view callName) const;

    /// Once a frame, from the frame alone: a routine must not call it.
    void Update();

private:
    struct Job {
        RoutineId id;
        Ref<Component> owner;
        std::string callName;
        Routine routine;
        int resumedFrame = 0;
        bool executing = false;
        bool stopped = false;
    };

    static void Resume(Job& job);
    static void Stop(Job& job);

    // A list, so that a job stays in place while it starts others.
    std::list<Job> mJobs;
    int mLastId = 0;
    [[no_unique_address]] EntryFlag mUpdating;
};

} // namespace vantor::engine
