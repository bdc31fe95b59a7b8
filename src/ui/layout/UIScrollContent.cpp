/*
 * Compares position and rectangle with remembered values and raises callbacks on a difference.
 */
#include "ui/layout/UIScrollContent.h"

#include "base/CallIfSet.h"
#include "engine/canvas/CanvasSystem.h"

namespace vantor {

void UIScrollContent::OnCreate() {
    mRect = GetRectTransform().GetRect();
    mOldPosition = GetTransform().GetLocalPosition();
}

void UIScrollContent::OnUpdate() {
    if (mSizeChangeDue)
        OnRectChanged();

    if (!onPositionChange || !IsRunning())
        return;
    const Vec3 position = GetTransform().GetLocalPosition();
    if (const Vec3 moved = position - mOldPosition; glm::dot(moved, moved) >= 1e-10f) {
        // Stored only when reported, so movements below the threshold of 0.00001 units add up
        // until they count.
        mOldPosition = position;
        CallIfSet(onPositionChange, TruncateToInt(position.x * 1000), TruncateToInt(position.y * 1000));
    }
}

void UIScrollContent::OnRectChanged() {
    // While the canvases are updating, only the flag is set, and OnUpdate calls again later.
    mSizeChangeDue = engine::CanvasSystem::IsUpdating();
    if (!mSizeChangeDue && onSizeChange && GetRectTransform().GetRect() != mRect)
        onSizeChange->Raise();
}

} // namespace vantor
