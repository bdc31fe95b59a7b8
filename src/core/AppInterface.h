#pragma once

#include "engine/world/Component.h"

namespace vantor {

/// How plain classes run routines and add components: through three callbacks that start-up binds to the host
/// component, and that scripts may replace.
class AppInterface {
public:
    using StartCallback = std::function<engine::RoutineId(engine::Routine)>;
    using StopCallback = std::function<void(engine::RoutineId)>;
    using AddCallback = std::function<engine::Component*(const engine::ClassInfo&)>;

    /// Sets all three callbacks.
    static void BindTo(engine::Component& host);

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
