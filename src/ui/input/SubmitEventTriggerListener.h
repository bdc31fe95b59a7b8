#pragma once

#include "base/CallIfSet.h"
#include "engine/canvas/events/Handlers.h"

namespace vantor {

/// Reports the submit event: the return key while its object is selected, or a click that a touch mask passes on.
class SubmitEventTriggerListener : public engine::Component, public engine::SubmitHandler {
public:
    using SubmitEventDelegate = std::function<void()>;

    SubmitEventDelegate onSubmit;

    /// The object's listener, added if it has none.
    static SubmitEventTriggerListener& Get(engine::Transform& transform) {
        return transform.GetSceneObject().GetOrAddComponent<SubmitEventTriggerListener>();
    }

    void OnSubmit() override { CallIfSet(onSubmit); }
};

} // namespace vantor
