#pragma once

#include "engine/canvas/Alignment.h"
#include "engine/canvas/layout/LayoutWidget.h"

#include <vector>

namespace vantor::engine {

/// Room that a layout group leaves inside its edges.
struct Padding {
    int left = 0, right = 0, top = 0, bottom = 0;

    void ListFields(FieldVisitor& fields);
};

/// Base of the widgets that place their object's children: the active ones with a rectangle that do not ignore layout.
class LayoutGroup : public LayoutWidget {
public:
    /// A change shows the next time the layout is worked out.
    engine::Padding Padding;

    Alignment GetChildAlignment() const { return mChildAlignment; }
    void SetChildAlignment(Alignment alignment) { SetLayoutField(mChildAlignment, alignment); }

    LayoutSizes GetLayoutSizes(Axis axis) override { return mSizes[axis]; }

    // For LayoutQueue, which measures the children first and arranges them afterwards.
    void Measure(Axis axis);
    virtual void Arrange(Axis axis) = 0;

    void ListFields(FieldVisitor& fields) override;

protected:
    /// What the children need together, without the padding.
    virtual LayoutSizes MeasureChildren(Axis axis) = 0;

    /// Good from Measure to Arrange.
    const std::vector<RectTransform*>& GetMembers() const { return mMembers; }
    /// The rectangle's size less the padding.
    float GetInnerSize(Axis axis) const;
    /// From the left or upper edge to content of this size.
    float GetInset(Axis axis, float contentSize) const;

private:
    void OnChildrenChanged() override { SetLayoutDirty(); }

    float GetTotalPadding(Axis axis) const;

    Alignment mChildAlignment = Alignment::UpperLeft;
    std::array<LayoutSizes, 2> mSizes;
    std::vector<RectTransform*> mMembers;
};

} // namespace vantor::engine
