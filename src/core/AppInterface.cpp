#include "core/AppInterface.h"

#include "base/Error.h"
#include "base/Permanent.h"
#include "engine/world/SceneObject.h"

namespace vantor {
namespace {

/// The callbacks are called through copies, since one may replace itself.
struct Binding {
    engine::Ref<engine::Component> host;
    AppInterface::StartCallback start;
    AppInterface::StopCallback stop;
    AppInterface::AddCallback add;
};

Binding& GetBinding() {
    static Binding& binding = MakePermanent<Binding>();
    return binding;
}

engine::Component& RequireHost() {
    if (!GetBinding().host)
        throw Error("AppInterface is not bound to a host");
    return *GetBinding().host;
}

} // namespace

void AppInterface::BindTo(engine::Component& host) {
    GetBinding() = {host, nullptr, nullptr, nullptr};
}

void AppInterface::SetStartCoroutine(StartCallback callback) {
    GetBinding().start = std::move(callback);
}

void AppInterface::SetStopCoroutine(StopCallback callback) {
    GetBinding().stop = std::move(callback);
}

void AppInterface::SetAddComponent(AddCallback callback) {
    GetBinding().add = std::move(callback);
}

engine::RoutineId AppInterface::StartCoroutine(engine::Routine routine) {
    const StartCallback start = GetBinding().start;
    return start ? start(std::move(routine)) : RequireHost().StartRoutine(std::move(routine));
}

void AppInterface::StopCoroutine(engine::RoutineId id) {
    if (const StopCallback stop = GetBinding().stop)
        stop(id);
    else if (GetBinding().host)
        GetBinding().host->StopRoutine(id);
}

engine::Component* AppInterface::AddComponent(const engine::ClassInfo& type) {
    const AddCallback add = GetBinding().add;
    return add ? add(type) : &RequireHost().GetSceneObject().AddComponent(type);
}

} // namespace vantor
