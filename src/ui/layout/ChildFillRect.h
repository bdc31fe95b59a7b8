#pragma once

#include "engine/canvas/Widget.h"

namespace vantor {

/// Packs the children of its rectangle into columns, when asked, and makes the rectangle wide enough for them.
class ChildFillRect : public engine::Widget {
public:
    /// Each child gets a square as wide as its diagonal, so it may turn without touching another.
    void FillAllChild();
};

} // namespace vantor
