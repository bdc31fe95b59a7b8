/*
 * Sets the rectangle's size along one axis to the minimum or preferred size measured for it.
 */
#include "engine/canvas/layout/ContentSizeFitter.h"

#include "engine/world/FieldVisitor.h"

namespace vantor::engine {

void ContentSizeFitter::Fit(Axis axis) {
    // An unconstrained axis is not even measured and keeps its size.
    if (mFit[axis] == FitMode::Unconstrained)
        return;
    const LayoutSizes sizes = MeasureLayout(GetRectTransform(), axis);
    GetRectTransform().SetSize(axis, mFit[axis] == FitMode::MinSize ? sizes.min : sizes.preferred);
}

void ContentSizeFitter::ListFields(FieldVisitor& fields) {
    fields("horizontalFit", mFit[kAxisX]);
    fields("verticalFit", mFit[kAxisY]);
}

} // namespace vantor::engine
