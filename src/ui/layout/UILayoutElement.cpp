#include "ui/layout/UILayoutElement.h"

#include "engine/world/FieldVisitor.h"
#include "engine/world/SceneObject.h"

namespace vantor {

using namespace engine;

LayoutSizes UILayoutElement::GetLayoutSizes(Axis axis) {
    float needed = 0;
    for (Component* other : GetSceneObject().GetComponents()) {
        // Elements are read as they were set, since two of this class would ask each other for ever.
        if (const LayoutElement* element = Cast<LayoutElement>(other))
            needed = element == this ? needed : std::max(needed, element->GetSizes(axis).min);
        else if (Widget* widget = Cast<Widget>(other); widget && axis == kAxisY)
            needed = std::max(needed, widget->GetLayoutSizes(axis).min);
    }
    LayoutSizes sizes = GetSizes(axis);
    sizes.preferred = std::min(needed, axis == kAxisX ? maxWidth : maxHeight);
    return sizes;
}

void UILayoutElement::ListFields(FieldVisitor& fields) {
    LayoutElement::ListFields(fields);
    fields("maxWidth", maxWidth);
    fields("maxHeight", maxHeight);
}

} // namespace vantor
