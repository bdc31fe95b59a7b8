#pragma once

#include "base/LiveList.h"
#include "engine/world/Object.h"
#include "engine/world/Routine.h"

#include <array>
#include <functional>
#include <string_view>

namespace vantor::engine {

class SceneObject;
class Transform;

/// The points of a frame at which running components are called.
enum class Phase { Start, FixedUpdate, Update, LateUpdate, Overlay };
inline constexpr std::size_t kPhaseCount = 5;

enum class RoutineId { None };

/// A piece of behaviour on a scene object, which owns it.
///
/// It is *running* while it is enabled and its object is active in the hierarchy. Override the notifications that
/// you need: a class that leaves a phase alone is never visited in it. A constructor only sets fields, since the
/// component is not attached yet.
class Component : public Object {
public:
    SceneObject& GetSceneObject() const { return *mSceneObject; }
    Transform& GetTransform() const;

    /// The first T on the same object, or null. Needs SceneObject.h.
    template <class T>
    T* GetComponent() const;

    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    bool IsRunning() const { return mRunning; }

    const std::string& GetName() const final;
    void SetName(std::string name) final;

    /// Runs the routine up to its first wait, and then once a frame until it ends, is stopped, or the object is
    /// deactivated. Disabling the component does not stop it. On an inactive object nothing starts.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    /// Timed calls, cancelled by their non-empty name. They go on while the object is inactive, and a repeating
    /// one comes at most once a frame.
    void CallAfter(std::string_view name, float delay, std::function<void()> call);
    void CallRepeating(std::string_view name, float delay, float interval, std::function<void()> call);
    void CancelCalls(std::string_view name);
    bool HasPendingCall(std::string_view name) const;

protected:
    Component() = default;

    /// Added to its object, active or not. The place to add the components that this one cannot do without.
    virtual void OnAttach() {}
    /// Once, when its object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    /// It starts and stops running.
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    /// While running: its object, or an ancestor, got another parent.
    virtual void OnParentChanged() {}
    /// While running: its object gained or lost a child, or the children's order changed.
    virtual void OnChildrenChanged() {}
    /// While running: its object's layer changed.
    virtual void OnLayerChanged() {}

    /// After WatchTransform, running or not: the world placement went stale. It comes once until someone reads that
    /// placement again, in the middle of the move, so only take a note here.
    virtual void OnTransformChanged() {}
    void WatchTransform();

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnLowMemory() {}
    virtual void OnQuit() {}

    /// Leaves a phase while there is nothing to do in it, or comes back. Remembered while not running.
    void SetPhaseWanted(Phase phase, bool wanted);

    void TearDown() override;

private:
    friend class SceneObject;
    friend class Transform;
    friend class TreeBuilder;
    friend class World;

    /// Once, after it begins to run and before any other phase reaches it.
    virtual void OnStart() {}

    // These defaults are how a class is found not to use a phase, so an override must not be able to call them.
    virtual void OnFixedUpdate() { LeaveForGood(Phase::FixedUpdate); }
    virtual void OnUpdate() { LeaveForGood(Phase::Update); }
    virtual void OnLateUpdate() { LeaveForGood(Phase::LateUpdate); }
    /// After the cameras: the time for immediate-mode drawing.
    virtual void OnOverlay() { LeaveForGood(Phase::Overlay); }

    /// Sends whatever notifications bring the component in line with its flags. Safe to repeat and to re-enter.
    void SyncRunning();
    void SyncPhases();
    void RunPhase(Phase phase);
    void LeaveForGood(Phase phase);

    SceneObject* mSceneObject = nullptr;
    std::array<LiveListEntry, kPhaseCount> mPhaseEntries;
    std::uint8_t mUnwantedPhases = 0;
    bool mEnabled = true;
    bool mCreated = false;
    bool mStarted = false;
    bool mRunning = false;
    bool mMayHaveRoutines = false;
};

} // namespace vantor::engine
