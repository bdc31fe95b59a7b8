#pragma once

#include "base/Math.h"
#include "engine/world/Component.h"
#include "engine/world/Event.h"

namespace vantor::engine {

/// Reads swipes, pinches and taps from the fingers, or from the mouse. It pays no heed to what lies under them.
class GestureRecognizer : public Component {
public:
    /// One pointer moved by so many pixels in this frame.
    Event<Vec2> Swiped;
    /// The distance between two fingers grew by so many pixels in this frame.
    Event<float> Pinched;
    /// One pointer was briefly down at this place.
    Event<Vec2> Tapped;

private:
    /// What the pointers that are down have turned out to be doing.
    enum class Gesture { None, Undecided, Swipe, Pinch };

    void OnUpdate() override;

    Gesture mGesture = Gesture::None;
    Vec2 mStart;
    double mStartTime = 0;
};

} // namespace vantor::engine
