#pragma once

#include "ui/input/TouchListener.h"

namespace vantor {

/// Reports presses, clicks, double clicks and long presses. It takes no drags, so a list around it still scrolls.
class ClickEventTriggerListener : public TouchListener,
                                  public engine::PointerClickHandler,
                                  public engine::PointerDownHandler,
                                  public engine::PointerUpHandler,
                                  public engine::MoveHandler {
public:
    using EventIntDelegate = std::function<void(int)>;
    using EventBoolDelegate = std::function<void(bool)>;
    using EventFloatDelegate = std::function<void(float)>;

    // Seconds of game time.
    static constexpr float DoubleClickInterval = 0.2f;
    static constexpr float LongPressDelayTime = 0.3f;
    static constexpr float LongPressInvokeRepeatTime = 0.1f;

    EventPosDelegate onClick;
    EventVoidDelegate onDoubleClick;
    EventPosDelegate onTouchDown;
    EventPosDelegate onTouchUp;
    EventPosDelegate onMove;
    /// Gets 1, 2, 3, ... for as long as the press lasts, even while touchEnable is off. A long press is no click.
    EventIntDelegate onLongPress;
    EventVoidDelegate onLongPressEnd;

    /// The object's listener, added if it has none.
    static ClickEventTriggerListener& Get(engine::Transform& transform);

    /// Acts as a click at that place would.
    void SetPointerEventData(float x, float y);
    /// No more long-press calls come for the current press.
    void ClearLongPressEvent();

    void OnPointerClick(engine::PointerEvent& event) override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnMove(Vec2 direction) override { Report(onMove, direction); }

private:
    void OnDisable() override;

    void InvokeLongPress();

    double mLastPointerDownTime = 0;
    int mLongPressCounter = 0;
    /// The pointer that is held; unset for a press that a script made up.
    std::optional<int> mHeldPointer;
};

} // namespace vantor
