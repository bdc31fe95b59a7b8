#pragma once

#include "engine/canvas/layout/LayoutElement.h"

namespace vantor {

/// A layout element whose preferred size is what the object's other widgets need at least, up to a cap. For the width
/// only other layout elements count.
class UILayoutElement : public engine::LayoutElement {
public:
    /// Zero or less is no cap.
    float maxWidth = -1;
    float maxHeight = -1;

    engine::LayoutSizes GetLayoutSizes(engine::Axis axis) override;

    void ListFields(engine::FieldVisitor& fields) override;
};

} // namespace vantor
