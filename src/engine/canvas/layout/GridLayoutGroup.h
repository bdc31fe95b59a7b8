#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace vantor::engine {

enum class GridConstraint {
    /// As many columns as fit.
    Flexible,
    FixedColumnCount,
    FixedRowCount,
};

/// Puts its children into cells of one size, row by row from the upper left.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 GetCellSize() const { return mCellSize; }
    void SetCellSize(Vec2 size) { SetLayoutField(mCellSize, size); }
    Vec2 GetSpacing() const { return mSpacing; }
    void SetSpacing(Vec2 spacing) { SetLayoutField(mSpacing, spacing); }
    GridConstraint GetConstraint() const { return mConstraint; }
    void SetConstraint(GridConstraint constraint) { SetLayoutField(mConstraint, constraint); }
    int GetConstraintCount() const { return std::max(mConstraintCount, 1); }
    void SetConstraintCount(int count) { SetLayoutField(mConstraintCount, count); }

    void Arrange(Axis axis) override;
    void ListFields(FieldVisitor& fields) override;

private:
    LayoutSizes MeasureChildren(Axis axis) override;

    /// At least 1.
    int CountColumns() const;
    /// The columns or rows that hold a child.
    int CountUsed(Axis axis) const;
    float GetSpan(Axis axis, int cells) const;

    Vec2 mCellSize{100};
    Vec2 mSpacing;
    GridConstraint mConstraint = GridConstraint::Flexible;
    int mConstraintCount = 2;
};

} // namespace vantor::engine
