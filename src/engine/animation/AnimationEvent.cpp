/*
 * Lists an event's fields for loading and passes events, in the order given, to each receiver on
 * an object.
 */
#include "engine/animation/AnimationEvent.h"

#include "engine/world/FieldVisitor.h"
#include "engine/world/Guarded.h"
#include "engine/world/SceneObject.h"

namespace vantor::engine {

void AnimationEvent::ListFields(FieldVisitor& fields) {
    fields("time", time);
    fields("function", function);
    fields("stringParameter", stringParameter);
}

void AnimationEventReceiver::Send(std::span<const AnimationEvent> events, const SceneObject& object) {
    // Asked again before each event, because a receiver may destroy the object while handling the
    // one before.
    for (const AnimationEvent& event : events)
        if (object.IsAlive())
            object.ForEachComponent<AnimationEventReceiver>([&](AnimationEventReceiver& receiver) {
                Guarded(object, [&] { receiver.ReceiveAnimationEvent(event); });
            });
}

} // namespace vantor::engine
