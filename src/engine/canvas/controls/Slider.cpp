#include "engine/canvas/controls/Slider.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/world/FieldVisitor.h"

namespace vantor::engine {
namespace {

/// The share of the range that an arrow key moves.
constexpr float kKeyStep = 0.1f;

/// Makes the rectangle span its parent across the axis, and reach from one share of it to another along the axis.
void Anchor(RectTransform& rect, Axis axis, float from, float to) {
    Vec2 min(0), max(1);
    min[axis] = from;
    max[axis] = to;
    rect.SetAnchors(min, max);
}

} // namespace

void Slider::SetValue(float value) {
    const bool changed = Change(mValue, Limit(value));
    ShowValue();
    if (changed)
        ValueChanged.Raise(mValue);
}

void Slider::SetMinValue(float value) {
    mMinValue = value;
    SetValue(mValue);
}

void Slider::SetMaxValue(float value) {
    mMaxValue = value;
    SetValue(mValue);
}

void Slider::SetWholeNumbers(bool whole) {
    mWholeNumbers = whole;
    SetValue(mValue);
}

void Slider::SetDirection(SliderDirection direction) {
    mDirection = direction;
    ShowValue();
}

void Slider::SetFill(RectTransform* fill) {
    mFill = fill;
    ShowValue();
}

void Slider::SetHandleRect(RectTransform* handle) {
    mHandle = handle;
    ShowValue();
}

void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(PointerEvent& event) {
    const RectTransform* part = mHandle ? mHandle.Get() : mFill.Get();
    const RectTransform& track = part && part->GetParentRect() ? *part->GetParentRect() : GetRectTransform();
    const std::optional<Vec2> point = track.ScreenToLocal(event.position, event.GetPressCamera());
    const Axis axis = GetAxis();
    if (!IsUsable() || !point || track.GetSize()[axis] <= 0)
        return;
    const float share = (*point - track.GetRect().Min())[axis] / track.GetSize()[axis];
    SetValue(Lerp(mMinValue, mMaxValue, IsReversed() ? 1 - share : share));
}

void Slider::OnMove(Vec2 direction) {
    const float step = mWholeNumbers ? 1 : (mMaxValue - mMinValue) * kKeyStep;
    if (IsUsable())
        SetValue(mValue + direction[GetAxis()] * (IsReversed() ? -step : step));
}

void Slider::ListFields(FieldVisitor& fields) {
    Selectable::ListFields(fields);
    fields("fill", mFill);
    fields("handle", mHandle);
    fields("direction", mDirection);
    fields("minValue", mMinValue);
    fields("maxValue", mMaxValue);
    fields("value", mValue);
    fields("wholeNumbers", mWholeNumbers);
}

void Slider::OnFieldsSet() {
    Selectable::OnFieldsSet();
    mValue = Limit(mValue);
    ShowValue();
}

Axis Slider::GetAxis() const {
    return mDirection == SliderDirection::BottomToTop || mDirection == SliderDirection::TopToBottom ? kAxisY : kAxisX;
}

bool Slider::IsReversed() const {
    return mDirection == SliderDirection::RightToLeft || mDirection == SliderDirection::TopToBottom;
}

float Slider::Limit(float value) const {
    return Clamp(mWholeNumbers ? std::nearbyint(value) : value, mMinValue, mMaxValue);
}

void Slider::ShowValue() {
    const float share = mMaxValue > mMinValue ? Clamp01((mValue - mMinValue) / (mMaxValue - mMinValue)) : 0;
    const float tip = IsReversed() ? 1 - share : share;
    if (RectTransform* fill = mFill.Get()) {
        if (Image* image = fill->GetComponent<Image>(); image && image->GetType() == ImageType::Filled)
            image->SetFillAmount(share);
        else
            Anchor(*fill, GetAxis(), IsReversed() ? tip : 0, IsReversed() ? 1 : tip);
    }
    if (RectTransform* handle = mHandle.Get())
        Anchor(*handle, GetAxis(), tip, tip);
}

} // namespace vantor::engine
