/*
 * Gathers the children that take part, lets the derived class measure them and adds the padding to
 * its answer. The member list is kept for Arrange, where derived classes place children with the
 * help of GetInset.
 */
#include "engine/canvas/layout/LayoutGroup.h"

#include "engine/canvas/FindRunning.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/world/FieldVisitor.h"

namespace vantor::engine {

void Padding::ListFields(FieldVisitor& fields) {
    fields("left", left);
    fields("right", right);
    fields("top", top);
    fields("bottom", bottom);
}

void LayoutGroup::Measure(Axis axis) {
    mMembers.clear();
    for (Transform* child : GetTransform().GetChildren()) {
        const LayoutElement* element = FindRunning<LayoutElement>(*child);
        // The type test is what makes the static cast below valid. A child without a LayoutElement
        // takes part.
        if (Is<RectTransform>(*child) && child->GetSceneObject().IsActiveInHierarchy() &&
            !(element && element->GetIgnoreLayout()))
            mMembers.push_back(static_cast<RectTransform*>(child));
    }
    mSizes[axis] = MeasureChildren(axis);
    mSizes[axis].min += GetTotalPadding(axis);
    mSizes[axis].preferred += GetTotalPadding(axis);
}

float LayoutGroup::GetTotalPadding(Axis axis) const {
    return (Vec2(Padding.left, Padding.top) + Vec2(Padding.right, Padding.bottom))[axis];
}

float LayoutGroup::GetInnerSize(Axis axis) const {
    return GetRectTransform().GetSize()[axis] - GetTotalPadding(axis);
}

float LayoutGroup::GetInset(Axis axis, float contentSize) const {
    // The alignment shares out the spare room. With padding of 10 on both sides, a width of 220,
    // content of 100 and a share of 0.5, the inset is 10 + 50 = 60.
    return Vec2(Padding.left, Padding.top)[axis] +
           (GetInnerSize(axis) - contentSize) * GetLeadingShare(mChildAlignment)[axis];
}

void LayoutGroup::ListFields(FieldVisitor& fields) {
    fields("padding", Padding);
    fields("childAlignment", mChildAlignment);
}

} // namespace vantor::engine
