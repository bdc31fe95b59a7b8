#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace vantor::engine {

/// Lines its children up. Each gets its minimum size, then as much of its preferred size as there is room for, and
/// then its flexible share of what is left.
class LinearLayoutGroup : public LayoutGroup {
public:
    float GetSpacing() const { return mSpacing; }
    void SetSpacing(float spacing) { SetLayoutField(mSpacing, spacing); }

    /// Whether the group sets the children's sizes. If not, they keep theirs and are only placed.
    template <Axis kAxis>
    bool GetControlsSize() const {
        return mControlsSize[kAxis];
    }
    template <Axis kAxis>
    void SetControlsSize(bool controls) {
        SetLayoutField(mControlsSize[kAxis], controls);
    }

    /// Whether every child counts as flexible.
    template <Axis kAxis>
    bool GetExpands() const {
        return mExpands[kAxis];
    }
    template <Axis kAxis>
    void SetExpands(bool expands) {
        SetLayoutField(mExpands[kAxis], expands);
    }

    void Arrange(Axis axis) override;
    void ListFields(FieldVisitor& fields) override;

protected:
    explicit LinearLayoutGroup(Axis direction) : mDirection(direction) {}

private:
    LayoutSizes MeasureChildren(Axis axis) override;
    void PlaceInCell(RectTransform& child, Axis axis, float inset, float cellSize) const;

    Axis mDirection;
    float mSpacing = 0;
    std::array<bool, 2> mControlsSize{true, true};
    std::array<bool, 2> mExpands{true, true};
    /// What each member asked for along the axis last measured, and all of them together.
    std::vector<LayoutSizes> mAsked;
    LayoutSizes mTotal;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(kAxisX) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(kAxisY) {}
};

} // namespace vantor::engine
