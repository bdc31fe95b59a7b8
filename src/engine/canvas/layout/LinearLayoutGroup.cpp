/*
 * Places children in a row or column in two passes per axis. MeasureChildren leaves each child's
 * request in mAsked and the sum in mTotal, and Arrange reads both back. Arrange must therefore
 * follow a measurement of the same axis, with the members still in the same order, since the two
 * lists are matched by index.
 */
#include "engine/canvas/layout/LinearLayoutGroup.h"

#include "engine/world/FieldVisitor.h"

namespace vantor::engine {

// Along the direction the requests add up, with spacing between them; across it the largest
// counts. Preferred sizes of 30 and 50 with a spacing of 10 give 90 along and 50 across.
LayoutSizes LinearLayoutGroup::MeasureChildren(Axis axis) {
    mAsked.clear();
    mTotal = {0, 0, 0};
    for (const RectTransform* child : GetMembers()) {
        const float size = child->GetSize()[axis];
        LayoutSizes asked = mControlsSize[axis] ? MeasureLayout(*child, axis) : LayoutSizes{size, size, 0};
        if (mExpands[axis])
            asked.flexible = std::max(asked.flexible, 1.0f);

        if (axis == mDirection) {
            const float gap = mAsked.empty() ? 0 : mSpacing;
            mTotal = {mTotal.min + gap + asked.min, mTotal.preferred + gap + asked.preferred,
                      mTotal.flexible + asked.flexible};
        } else {
            mTotal = {std::max(mTotal.min, asked.min), std::max(mTotal.preferred, asked.preferred),
                      std::max(mTotal.flexible, asked.flexible)};
        }
        mAsked.push_back(asked);
    }
    return mTotal;
}

void LinearLayoutGroup::Arrange(Axis axis) {
    const float room = GetInnerSize(axis);
    if (axis != mDirection) {
        for (std::size_t i = 0; i < mAsked.size(); ++i) {
            const LayoutSizes& asked = mAsked[i];
            // Across the direction each child has the whole room to itself. The minimum wins over
            // the room: with room 100, minimum 120 and preferred 140, the cell is 120.
            const float cell = std::max(asked.min, asked.flexible > 0 ? room : std::min(room, asked.preferred));
            PlaceInCell(*GetMembers()[i], axis, GetInset(axis, cell), cell);
        }
        return;
    }

    // Room beyond the preferred total goes out by weight: 60 to spare over weights 1 and 2 gives
    // 20 and 40.
    const float spare = std::max(room - mTotal.preferred, 0.0f);
    const float sparePerWeight = mTotal.flexible > 0 ? spare / mTotal.flexible : 0;
    // With room 60 between a minimum of 40 and a preferred 80 this is 0.5, so each child gets half
    // of its own difference. The small divisor floor covers totals whose minimum equals the
    // preferred size.
    const float towardPreferred = (room - mTotal.min) / std::max(mTotal.preferred - mTotal.min, 1e-6f);
    // Flexible children fill the room. Otherwise the block is aligned as a whole: room 100 and
    // preferred 60 align a block of 60.
    float inset = GetInset(axis, mTotal.flexible > 0 ? room : room - spare);
    for (std::size_t i = 0; i < mAsked.size(); ++i) {
        const LayoutSizes& asked = mAsked[i];
        const float cell = Lerp(asked.min, asked.preferred, towardPreferred) + asked.flexible * sparePerWeight;
        PlaceInCell(*GetMembers()[i], axis, inset, cell);
        inset += cell + mSpacing;
    }
}

// A child that keeps its own size is aligned within its cell: size 40 in a cell of 100 with a
// share of 0.5 starts 30 further in.
void LinearLayoutGroup::PlaceInCell(RectTransform& child, Axis axis, float inset, float cellSize) const {
    const float size = mControlsSize[axis] ? cellSize : child.GetSize()[axis];
    child.SetInsetAndSize(axis, inset + (cellSize - size) * GetLeadingShare(GetChildAlignment())[axis], size);
}

void LinearLayoutGroup::ListFields(FieldVisitor& fields) {
    LayoutGroup::ListFields(fields);
    fields("spacing", mSpacing);
    fields("controlsWidth", mControlsSize[kAxisX]);
    fields("controlsHeight", mControlsSize[kAxisY]);
    fields("expandsWidth", mExpands[kAxisX]);
    fields("expandsHeight", mExpands[kAxisY]);
}

} // namespace vantor::engine
