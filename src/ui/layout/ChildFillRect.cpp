/*
 * Stacks squares in columns and starts a new column when the next one would pass the rectangle's
 * height, which stays as it is.
 */
#include "ui/layout/ChildFillRect.h"

namespace vantor {
namespace {

constexpr float kGap = 2;
constexpr float kMargin = 10;

} // namespace

void ChildFillRect::FillAllChild() {
    engine::RectTransform& rect = GetRectTransform();
    const float height = rect.GetSizeDelta().y;
    Vec2 corner;
    float columnWidth = 0;
    for (engine::Transform* transform : rect.GetChildren()) {
        auto* child = engine::Cast<engine::RectTransform>(transform);
        if (!child)
            continue;
        // A child of 30 by 40 takes 50. With height 100 and the corner at y 52, 104 is too much,
        // so a column begins.
        const float extent = glm::length(child->GetSizeDelta());
        if (height < corner.y + kGap + extent)
            corner = {corner.x + std::exchange(columnWidth, 0) + kGap, 0};
        child->SetAnchoredPosition(corner + extent / 2);
        corner.y += kGap + extent;
        columnWidth = std::max(columnWidth, extent);
    }
    rect.SetSizeDelta({corner.x + columnWidth + kMargin, height});
}

} // namespace vantor
