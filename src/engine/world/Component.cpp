/*
 * Turns changes of a component's flags and of its object's activity into notifications and phase
 * membership. SyncRunning works out whether the component should run, and SyncPhases puts it into
 * the World's phase lists or takes it out. RunPhase leads from a phase to its handler, and a
 * default handler ends in LeaveForGood. Routines and timed calls are handed to the Scheduler with
 * the component as their owner.
 */
#include "engine/world/Component.h"

#include "engine/world/Guarded.h"
#include "engine/world/SceneObject.h"
#include "engine/world/Scheduler.h"
#include "engine/world/Time.h"
#include "engine/world/World.h"

namespace vantor::engine {
namespace {

unsigned BitOf(Phase phase) {
    return 1u << static_cast<unsigned>(phase);
}

// The parameters are held by value because the coroutine outlives its caller; a reference could
// dangle after the first wait.
Routine CallOnce(float delay, std::function<void()> call) {
    co_yield Seconds(delay);
    call();
}

Routine CallForEver(float delay, float interval, std::function<void()> call) {
    // Counted from the first call rather than from the last, so that late frames do not add up to a drift.
    for (double due = Time::GetTime() + delay;; due = std::max(due + interval, Time::GetTime())) {
        // With an interval of 1, a call due at 10 but made at 10.2 is followed by one due at 11.
        // If it is made at 12.5, the next is due at 12.5, a wait of 0, so missed calls are not
        // made up one by one.
        const auto wait = static_cast<float>(due - Time::GetTime());
        co_yield Seconds(wait);
        call();
    }
}

} // namespace

Transform& Component::GetTransform() const {
    return mSceneObject->GetTransform();
}

const std::string& Component::GetName() const {
    return mSceneObject->GetName();
}

void Component::SetName(std::string name) {
    mSceneObject->SetName(std::move(name));
}

void Component::SetEnabled(bool enabled) {
    mEnabled = enabled;
    SyncRunning();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!mSceneObject->IsActiveInHierarchy() || IsDying()) {
        Log::Warning("A routine cannot start on the inactive object '{}'", GetName());
        return RoutineId::None;
    }
    mMayHaveRoutines = true;
    return Scheduler::Get().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    Scheduler::Get().Stop(id);
}

void Component::StopAllRoutines() {
    // The flag spares the scheduler a search when StartRoutine was not used since the last stop.
    // The empty name leaves the named, timed calls alone.
    if (std::exchange(mMayHaveRoutines, false))
        Scheduler::Get().Stop(*this, {});
}

void Component::CallAfter(std::string_view name, float delay, std::function<void()> call) {
    Scheduler::Get().Start(*this, CallOnce(delay, std::move(call)), std::string(name));
}

void Component::CallRepeating(std::string_view name, float delay, float interval, std::function<void()> call) {
    Scheduler::Get().Start(*this, CallForEver(delay, interval, std::move(call)), std::string(name));
}

void Component::CancelCalls(std::string_view name) {
    Scheduler::Get().Stop(*this, name);
}

bool Component::HasPendingCall(std::string_view name) const {
    return Scheduler::Get().IsRunning(*this, name);
}

void Component::WatchTransform() {
    mSceneObject->mTransformWatched = true;
}

void Component::SetPhaseWanted(Phase phase, bool wanted) {
    mUnwantedPhases = wanted ? mUnwantedPhases & ~BitOf(phase) : mUnwantedPhases | BitOf(phase);
    SyncPhases();
}

void Component::TearDown() {
    SyncRunning();
    // A component whose object was never active had no OnCreate, so it gets no OnDestroy either.
    if (mCreated)
        Guarded(*this, [&] { OnDestroy(); });
    std::erase(mSceneObject->mComponents, this);
}

void Component::SyncRunning() {
    // Asked afresh each time, since OnCreate may itself deactivate or destroy the object.
    const auto isActive = [&] { return mSceneObject->IsActiveInHierarchy() && !IsDying(); };
    if (!mCreated && isActive()) {
        mCreated = true;
        Guarded(*this, [&] { OnCreate(); });
    }
    if (!isActive())
        StopAllRoutines();
    if (mRunning == (mEnabled && isActive()))
        return;
    // The flag and the phase lists are settled before the notification. If OnEnable disables the
    // component, the nested call finds it running and sends OnDisable, and the outer call has
    // nothing left to do.
    mRunning = !mRunning;
    SyncPhases();
    Guarded(*this, [&] { mRunning ? OnEnable() : OnDisable(); });
}

void Component::SyncPhases() {
    const unsigned skipped = GetClass().unusedPhases | mUnwantedPhases;
    for (std::size_t i = 0; i < kPhaseCount; ++i) {
        const auto phase = static_cast<Phase>(i);
        // Until OnStart has been reached, only the Start list takes the component; afterwards it
        // is in the others, less those that its class or the component itself skips.
        const bool isDue = phase == Phase::Start ? !mStarted : mStarted && !(skipped & BitOf(phase));
        if (mRunning && isDue)
            World::GetMembers(phase).Add(*this, mPhaseEntries[i]);
        else
            World::GetMembers(phase).Remove(mPhaseEntries[i]);
    }
}

void Component::RunPhase(Phase phase) {
    switch (phase) {
    case Phase::Start:
        // Set before OnStart, so that the component leaves the Start list first and a throwing
        // OnStart is not repeated.
        mStarted = true;
        SyncPhases();
        return OnStart();
    case Phase::FixedUpdate: return OnFixedUpdate();
    case Phase::Update: return OnUpdate();
    case Phase::LateUpdate: return OnLateUpdate();
    case Phase::Overlay: return OnOverlay();
    }
}

void Component::LeaveForGood(Phase phase) {
    // The mark is on the class, so it holds for its other instances too, whose lists follow at
    // their own next sync.
    GetClass().unusedPhases |= BitOf(phase);
    SyncPhases();
}

} // namespace vantor::engine
