#pragma once

#include "engine/canvas/Widget.h"

namespace vantor::engine {

/// The layouts that are out of date. Each is worked out once, however often it was touched: sizes are gathered from
/// the leaves up and handed out from the root down, first for widths and then for heights.
class LayoutQueue {
public:
    /// Queues the outermost layout that the rectangle takes part in, if there is any.
    static void Add(RectTransform& rect);
    /// For CanvasSystem.
    static void Flush();
};

} // namespace vantor::engine
