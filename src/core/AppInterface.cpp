#include "core/AppInterface.h"

#include "base/Error.h"
#include "base/Permanent.h"
#include "engine/world/SceneObject.h"

namespace vantor {
namespace {

struct Callbacks {
    AppInterface::StartCallback start;
    AppInterface::StopCallback stop;
    AppInterface::AddCallback add;
};

Callbacks& GetCallbacks() {
    static Callbacks& callbacks = MakePermanent<Callbacks>();
    return callbacks;
}

/// A copy, since the callback may replace itself.
template <class Callback>
Callback Require(const Callback& callback) {
    if (!callback)
        throw Error("AppInterface is not bound to a host");
    return callback;
}

} // namespace

void AppInterface::BindTo(engine::Component& host) {
    const engine::Ref<engine::Component> reference = host;
    SetStartCoroutine([reference](engine::Routine routine) { return reference->StartRoutine(std::move(routine)); });
    SetStopCoroutine([reference](engine::RoutineId id) {
        if (reference)
            reference->StopRoutine(id);
    });
    SetAddComponent(
        [reference](const engine::ClassInfo& type) { return &reference->GetSceneObject().AddComponent(type); });
}

void AppInterface::SetStartCoroutine(StartCallback callback) {
    GetCallbacks().start = std::move(callback);
}

void AppInterface::SetStopCoroutine(StopCallback callback) {
    GetCallbacks().stop = std::move(callback);
}

void AppInterface::SetAddComponent(AddCallback callback) {
    GetCallbacks().add = std::move(callback);
}

engine::RoutineId AppInterface::StartCoroutine(engine::Routine routine) {
    return Require(GetCallbacks().start)(std::move(routine));
}

void AppInterface::StopCoroutine(engine::RoutineId id) {
    if (const StopCallback stop = GetCallbacks().stop)
        stop(id);
}

engine::Component* AppInterface::AddComponent(const engine::ClassInfo& type) {
    return Require(GetCallbacks().add)(type);
}

} // namespace vantor
