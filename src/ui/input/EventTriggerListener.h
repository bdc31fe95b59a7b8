/*
 * Forwards the engine's pointer, move and drag notices to callbacks that can each be left unset.
 * Clicks go through Click, which gets both the single and the double callback; the others go
 * straight to Report with a position or direction.
 */
#pragma once

#include "ui/input/TouchListener.h"

namespace vantor {

/// Reports presses, clicks, double clicks and drags in one component. Its clicks carry no place.
class EventTriggerListener : public TouchListener,
                             public engine::PointerClickHandler,
                             public engine::PointerDownHandler,
                             public engine::PointerUpHandler,
                             public engine::MoveHandler,
                             public engine::DragHandler {
public:
    static constexpr float DoubleClickInterval = 0.2f;

    EventVoidDelegate onClick;
    EventVoidDelegate onDoubleClick;
    EventPosDelegate onTouchDown;
    EventPosDelegate onTouchUp;
    // Gets the direction of the move, not a position like the other callbacks of its type.
    EventPosDelegate onMove;
    EventPosDelegate onDragBegin;
    EventPosDelegate onDragEnd;
    EventPosDelegate onDrag;

    /// The object's listener, added if it has none.
    static EventTriggerListener& Get(engine::Transform& transform) {
        return transform.GetSceneObject().GetOrAddComponent<EventTriggerListener>();
    }

    // Called directly, this skips the double-click handling in OnPointerClick.
    void InvokeClick() { CallIfSet(onClick); }

    // The length of the press is not looked at, so a long hold still counts as a click.
    void OnPointerClick(engine::PointerEvent&) override {
        Click(onDoubleClick, DoubleClickInterval, onClick ? [this] { InvokeClick(); } : EventVoidDelegate());
    }
    void OnPointerDown(engine::PointerEvent& event) override { Report(onTouchDown, event.position); }
    void OnPointerUp(engine::PointerEvent& event) override { Report(onTouchUp, event.position); }
    void OnMove(Vec2 direction) override { Report(onMove, direction); }
    void OnBeginDrag(engine::PointerEvent& event) override { Report(onDragBegin, event.position); }
    void OnDrag(engine::PointerEvent& event) override { Report(onDrag, event.position); }
    void OnEndDrag(engine::PointerEvent& event) override { Report(onDragEnd, event.position); }
};

} // namespace vantor
