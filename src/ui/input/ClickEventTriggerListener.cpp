/*
 * Tells clicks from long presses by the time since the press, and runs the timed calls of a long
 * press. OnPointerDown starts them, InvokeLongPress counts and reports them, and OnPointerUp,
 * OnDisable or the loss of the held pointer stops them. The counter is above 0 only once a long
 * press has been reported, which decides whether onLongPressEnd is due.
 */
#include "ui/input/ClickEventTriggerListener.h"

#include "engine/world/Time.h"

namespace vantor {
namespace {

constexpr std::string_view kLongPress = "InvokeLongPress";

} // namespace

ClickEventTriggerListener& ClickEventTriggerListener::Get(engine::Transform& transform) {
    return transform.GetSceneObject().GetOrAddComponent<ClickEventTriggerListener>();
}

void ClickEventTriggerListener::SetPointerEventData(float x, float y) {
    engine::PointerEvent event{.position = {x, y}};
    OnPointerClick(event);
}

void ClickEventTriggerListener::ClearLongPressEvent() {
    CancelCalls(kLongPress);
}

void ClickEventTriggerListener::OnPointerClick(engine::PointerEvent& event) {
    // With onLongPress set, a click 0.25 seconds after the press counts and one after 0.4 does
    // not. Without it, the length of the press does not matter.
    if (onLongPress && engine::Time::GetTime() - mLastPointerDownTime > LongPressDelayTime)
        return;
    // The position is copied, so the call does not depend on the event still being there.
    const auto single = [this, at = event.position] { CallIfSet(onClick, at.x, at.y); };
    Click(onDoubleClick, DoubleClickInterval, onClick ? single : EventVoidDelegate());
}

void ClickEventTriggerListener::OnPointerDown(engine::PointerEvent& event) {
    mLastPointerDownTime = engine::Time::GetTime();
    Report(onTouchDown, event.position);
    // Tested after the report, whose callback may have switched the listener off.
    if (onLongPress && IsRunning()) {
        ClearLongPressEvent();
        mHeldPointer = engine::Input::FindPointer(event.pointerId) ? std::optional(event.pointerId) : std::nullopt;
        // A press held for 0.55 seconds reports 1, 2 and 3, at about 0.3, 0.4 and 0.5.
        CallRepeating(kLongPress, LongPressDelayTime, LongPressInvokeRepeatTime, [this] { InvokeLongPress(); });
    }
}

void ClickEventTriggerListener::OnPointerUp(engine::PointerEvent& event) {
    ClearLongPressEvent();
    // Reset before the callbacks run. The one for onTouchUp may destroy the listener, hence the
    // IsAlive test below.
    const bool wasLong = std::exchange(mLongPressCounter, 0) > 0;
    Report(onTouchUp, event.position);
    if (wasLong && IsAlive())
        CallIfSet(onLongPressEnd);
}

void ClickEventTriggerListener::OnDisable() {
    // The release will not reach it now, and timed calls would go on for ever.
    ClearLongPressEvent();
    mLongPressCounter = 0;
}

void ClickEventTriggerListener::InvokeLongPress() {
    // A guide mask swallows the release of a finger that has slid out of its hole.
    if (mHeldPointer && !engine::Input::FindPointer(*mHeldPointer)) {
        ClearLongPressEvent();
        if (std::exchange(mLongPressCounter, 0) > 0)
            CallIfSet(onLongPressEnd);
    } else if (onLongPress) {
        // The callback gets a copy, as it may disable the listener and so reset the counter.
        CallIfSet(onLongPress, int{++mLongPressCounter});
    }
}

} // namespace vantor
