#pragma once

#include <span>
#include <string>

namespace vantor::engine {

class FieldVisitor;
class SceneObject;

/// A moment of a clip that the animated object is told about.
struct AnimationEvent {
    /// Seconds into the clip; a time outside it counts as its nearer end.
    float time = 0;
    std::string function;
    std::string stringParameter;

    void ListFields(FieldVisitor& fields);
};

/// What a component also derives from to hear the events of the clips played on its object. It picks its own by
/// their function.
class AnimationEventReceiver {
public:
    /// Tells every receiver on the object, for as long as the object lives.
    static void Send(std::span<const AnimationEvent> events, const SceneObject& object);

protected:
    virtual ~AnimationEventReceiver() = default;

private:
    virtual void ReceiveAnimationEvent(const AnimationEvent& event) = 0;
};

} // namespace vantor::engine
