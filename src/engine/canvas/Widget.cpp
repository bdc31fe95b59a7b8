#include "engine/canvas/Widget.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/layout/LayoutQueue.h"
#include "engine/world/SceneObject.h"

namespace vantor::engine {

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
