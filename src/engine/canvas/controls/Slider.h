#pragma once

#include "engine/canvas/controls/Selectable.h"
#include "engine/world/Event.h"

namespace vantor::engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value in a range, set by pressing, dragging or the arrow keys. It moves the anchors of its fill and its handle
/// within their parents; a fill that is a filled image gets the fill amount instead.
class Slider : public Selectable, public DragHandler, public MoveHandler {
public:
    /// Raised by every change, whoever makes it.
    Event<float> ValueChanged;

    float GetValue() const { return mValue; }
    /// Kept within the range.
    void SetValue(float value);
    float GetMinValue() const { return mMinValue; }
    void SetMinValue(float value);
    float GetMaxValue() const { return mMaxValue; }
    void SetMaxValue(float value);
    bool GetWholeNumbers() const { return mWholeNumbers; }
    void SetWholeNumbers(bool whole);

    SliderDirection GetDirection() const { return mDirection; }
    void SetDirection(SliderDirection direction);
    RectTransform* GetFill() const { return mFill.Get(); }
    void SetFill(RectTransform* fill);
    RectTransform* GetHandleRect() const { return mHandle.Get(); }
    void SetHandleRect(RectTransform* handle);

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnMove(Vec2 direction) override;

    void ListFields(FieldVisitor& fields) override;
    void OnFieldsSet() override;

private:
    Axis GetAxis() const;
    bool IsReversed() const;
    float Limit(float value) const;
    void ShowValue();

    Ref<RectTransform> mFill;
    Ref<RectTransform> mHandle;
    SliderDirection mDirection = SliderDirection::LeftToRight;
    float mMinValue = 0;
    float mMaxValue = 1;
    float mValue = 0;
    bool mWholeNumbers = false;
};

} // namespace vantor::engine
