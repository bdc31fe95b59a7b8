/*
 * Settles the number of columns first and derives the rows, the total span and each child's cell
 * from it. The counts use the members that LayoutGroup::Measure gathered, so Measure has to come
 * before Arrange. A flexible grid counts columns from its present width, so its height is right
 * only once the width is set.
 */
#include "engine/canvas/layout/GridLayoutGroup.h"

#include "engine/world/FieldVisitor.h"

namespace vantor::engine {

int GridLayoutGroup::CountColumns() const {
    if (mConstraint == GridConstraint::FixedColumnCount)
        return GetConstraintCount();
    // Seven children in three rows need three columns.
    if (mConstraint == GridConstraint::FixedRowCount)
        return std::max(1, CeilToInt(static_cast<double>(GetMembers().size()) / GetConstraintCount()));
    const float pitch = mCellSize.x + mSpacing.x;
    const float rounding = 0.001f;
    // The last column has no spacing after it, so one is added to the width: 320 with cells of 100
    // and spacing of 10 gives 330 / 110, or 3. The small extra keeps rounding errors from losing a
    // column. Without a positive pitch there is no limit.
    return pitch > 0 ? std::max(1, FloorToInt((GetInnerSize(kAxisX) + mSpacing.x + rounding) / pitch))
                     : std::numeric_limits<int>::max();
}

int GridLayoutGroup::CountUsed(Axis axis) const {
    const int members = static_cast<int>(GetMembers().size());
    return axis == kAxisX ? std::min(members, CountColumns())
                          : CeilToInt(static_cast<double>(members) / CountColumns());
}

float GridLayoutGroup::GetSpan(Axis axis, int cells) const {
    return cells > 0 ? (mCellSize + mSpacing)[axis] * static_cast<float>(cells) - mSpacing[axis] : 0;
}

LayoutSizes GridLayoutGroup::MeasureChildren(Axis axis) {
    // A flexible grid has no width of its own, so it asks to be square.
    if (axis == kAxisX && mConstraint == GridConstraint::Flexible)
        return {GetSpan(axis, 1), GetSpan(axis, CeilToInt(std::sqrt(GetMembers().size())))};
    // A fixed column count asks for its full width even with fewer children, while Arrange aligns
    // only the columns in use.
    const float span = GetSpan(axis, axis == kAxisX ? CountColumns() : CountUsed(axis));
    return {span, span};
}

void GridLayoutGroup::Arrange(Axis axis) {
    const int columns = CountColumns();
    const float first = GetInset(axis, GetSpan(axis, CountUsed(axis)));
    for (int index = 0; RectTransform * child : GetMembers()) {
        // With three columns, index 4 is column 1 of row 1.
        const Vec2 cell(index % columns, index / columns);
        child->SetInsetAndSize(axis, first + (cell * (mCellSize + mSpacing))[axis], mCellSize[axis]);
        ++index;
    }
}

void GridLayoutGroup::ListFields(FieldVisitor& fields) {
    LayoutGroup::ListFields(fields);
    fields("cellSize", mCellSize);
    fields("spacing", mSpacing);
    fields("constraint", mConstraint);
    fields("constraintCount", mConstraintCount);
}

} // namespace vantor::engine
