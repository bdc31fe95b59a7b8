#pragma once

#include "base/CallIfSet.h"
#include "engine/canvas/events/Handlers.h"

#include <optional>

namespace vantor {

/// Base of the listeners that hand pointer events to script callbacks, and that scripts can silence.
class TouchListener : public engine::Component {
public:
    /// Gets a place in screen pixels, or the direction of a move.
    using EventPosDelegate = std::function<void(float x, float y)>;
    using EventVoidDelegate = std::function<void()>;

    bool touchEnable = true;

    void SetTouchEnable(bool enable) { touchEnable = enable; }

    void ListFields(engine::FieldVisitor& fields) override;

protected:
    void Report(const EventPosDelegate& callback, Vec2 value) const {
        if (touchEnable)
            CallIfSet(callback, value.x, value.y);
    }

    /// With `onDoubleClick` set, a click is held back for `interval` seconds to see whether a second one follows.
    /// `single` may be empty.
    void Click(const EventVoidDelegate& onDoubleClick, float interval, EventVoidDelegate single);

private:
    /// When the click came that a second one would pair with.
    std::optional<double> mLastClickTime;
};

} // namespace vantor
