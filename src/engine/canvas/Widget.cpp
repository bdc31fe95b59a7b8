#include "engine/canvas/Widget.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/layout/LayoutQueue.h"
#include "engine/world/SceneObject.h"

#include <algorithm>
#include <limits>

namespace vantor::engine {
namespace {

/// The best claim so far to one of the sizes.
struct Claim {
    float value = 0;
    int priority = std::numeric_limits<int>::min();

    void Offer(float offered, int offeredPriority) {
        if (offered >= 0 && (offeredPriority > priority || (offeredPriority == priority && offered > value)))
            *this = {offered, offeredPriority};
    }
};

} // namespace

LayoutSizes MeasureLayout(const RectTransform& rect, Axis axis) {
    Claim min, preferred, flexible;
    for (Component* component : rect.GetSceneObject().GetComponents())
        if (Widget* widget = component->IsRunning() ? Cast<Widget>(component) : nullptr) {
            const LayoutSizes sizes = widget->GetLayoutSizes(axis);
            const int priority = widget->GetLayoutPriority();
            min.Offer(sizes.min, priority);
            preferred.Offer(sizes.preferred, priority);
            flexible.Offer(sizes.flexible, priority);
        }
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

Canvas* Widget::GetCanvas() const {
    return GetSceneObject().GetComponentInParent<Canvas>(Search::All);
}

void Widget::SetLayoutDirty() {
    // While a tree is being built, a widget can be told things before it has its rectangle.
    if (RectTransform* rect = Cast<RectTransform>(&GetTransform()))
        LayoutQueue::Add(*rect);
}

void Widget::OnAttach() {
    GetSceneObject().AddComponent<RectTransform>();
}

} // namespace vantor::engine
