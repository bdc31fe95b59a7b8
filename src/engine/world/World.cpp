/*
 * Drives components through the phases of a frame, with one list of members for each phase, and
 * passes platform news to components on active objects. Both routes call the component inside
 * Guarded. The fixed clock, gFixedTime, trails the clock of Time and is brought up to it in whole
 * steps, each of which runs the FixedUpdate phase. Clear takes the world down in stages, from
 * scene objects to whatever else the object table holds.
 */
#include "engine/world/World.h"

#include "base/Permanent.h"
#include "engine/world/Guarded.h"
#include "engine/world/ObjectTable.h"
#include "engine/world/SceneObject.h"
#include "engine/world/Scenes.h"
#include "engine/world/Scheduler.h"
#include "engine/world/Time.h"

namespace vantor::engine {
namespace {

/// After a long stall the steps beyond this are dropped; catching up on them would only stall the next frame.
constexpr int kMaxFixedStepsPerFrame = 500;

/// Components that start further components each time must not hold the frame for ever.
constexpr int kMaxStartRounds = 16;

// The time up to which fixed steps have been run. It grows by whole steps, so the remainder of a
// frame carries over to the next.
double gFixedTime = 0;

} // namespace

LiveList<Component>& World::GetMembers(Phase phase) {
    static auto& lists = MakePermanent<std::array<LiveList<Component>, kPhaseCount>>();
    return lists[static_cast<std::size_t>(phase)];
}

void World::BeginFrame(float seconds) {
    Time::BeginFrame(seconds);
}

void World::Run(Phase phase) {
    const auto runMembers = [](Phase current) {
        GetMembers(current).ForEach(
            [&](Component& component) { Guarded(component, [&] { component.RunPhase(current); }); });
    };
    // A component started in one round may put others in the Start list, so the list is run again
    // until it is empty or the rounds are used up. What is left then waits for the next Run, of
    // whichever phase.
    for (int round = 0; round < kMaxStartRounds && GetMembers(Phase::Start).GetCount() > 0; ++round)
        runMembers(Phase::Start);
    if (phase != Phase::Start)
        runMembers(phase);
}

void World::RunFixedSteps() {
    // Moves the fixed clock forward if it lags by more than the limit. If a step were 0.02
    // seconds, 500 steps would be 10 seconds: with the clock at 60 and fixed time at 45, fixed
    // time jumps to 50 and the first 5 seconds are never simulated.
    gFixedTime = std::max(gFixedTime, Time::GetTime() - kMaxFixedStepsPerFrame * Time::kFixedStep);
    Time::sInFixedStep = true;
    for (; Time::HasReached(gFixedTime + Time::kFixedStep); gFixedTime += Time::kFixedStep)
        Run(Phase::FixedUpdate);
    Time::sInFixedStep = false;
}

void World::EndFrame() {
    Scenes::Get().LoadPending();
    ObjectTable::Get().EndFrame();
}

void World::Broadcast(const std::function<void(Component&)>& notify) {
    // Each reference is resolved at its own turn, because an earlier handler may have destroyed
    // the component or switched its object off.
    for (const Ref<Component>& reference : ObjectTable::Get().FindAll<Component>())
        if (Component* component = reference.Get(); component && component->GetSceneObject().IsActiveInHierarchy())
            Guarded(*component, [&] { notify(*component); });
}

void World::SendPause(bool paused) {
    Broadcast([&](Component& component) { component.OnPause(paused); });
}

void World::SendFocus(bool focused) {
    Broadcast([&](Component& component) { component.OnFocus(focused); });
}

void World::SendLowMemory() {
    Broadcast([](Component& component) { component.OnLowMemory(); });
}

void World::SendQuit() {
    Broadcast([](Component& component) { component.OnQuit(); });
}

void World::Clear() {
    ObjectTable& table = ObjectTable::Get();
    // Destroying a root takes its subtree along, so later references in this list may already be
    // null.
    for (const Ref<SceneObject>& object : table.FindAll<SceneObject>())
        if (object && !object->IsTemplate())
            DestroyNow(object->GetTransform().GetRoot().GetSceneObject());
    // Templates were passed over above and go now.
    for (Ref<SceneObject>& object : table.FindAll<SceneObject>())
        DestroyNow(object);
    Scheduler::Get().Update(); // Drops the timed calls, whose owners are gone.
    // Last comes every other kind of object, once no scene object is left to use it.
    for (Ref<Object>& object : table.FindAll<Object>())
        DestroyNow(object);
    table.EndFrame();
}

} // namespace vantor::engine
