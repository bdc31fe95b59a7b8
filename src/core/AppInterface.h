#pragma once

#include "engine/world/Component.h"

namespace vantor {

/// How plain classes run routines and add components: on the host component that start-up binds, unless scripts have
/// put callbacks of their own in its place.
class AppInterface {
public:
    using StartCallback = std::function<engine::RoutineId(engine::Routine)>;
    using StopCallback = std::function<void(engine::RoutineId)>;
    using AddCallback = std::function<engine::Component*(const engine::ClassInfo&)>;

    /// Also takes back whatever the setters below have put in the host's place.
    static void BindTo(engine::Component& host);

    /// An empty callback leaves the job to the host again.
    static void SetStartCoroutine(StartCallback callback);
    static void SetStopCoroutine(StopCallback callback);
    static void SetAddComponent(AddCallback callback);

    /// Runs the routine up to its first wait, and then once a frame. Throws Error while there is no host.
    static engine::RoutineId StartCoroutine(engine::Routine routine);

    /// Does nothing while there is no host, whose routines have gone with it.
    static void StopCoroutine(engine::RoutineId id);

    /// Adds to the host's object. Throws Error while there is no host; null if a script's callback adds nothing.
    static engine::Component* AddComponent(const engine::ClassInfo& type);
    template <class T>
    static T* AddComponent() {
        return engine::Cast<T>(AddComponent(engine::ClassOf<T>()));
    }
};

} // namespace vantor
