#pragma once

#include "engine/canvas/Widget.h"
#include "engine/world/Event.h"

namespace vantor {

/// Tells the scripts when the content of a scrolling area moves or changes size, so that they can fill in its rows.
class UIScrollContent : public engine::Widget {
public:
    /// The rectangle changed, to anything but what it was at creation. A change made by a layout or by the screen is
    /// reported in the next frame. May be null.
    std::shared_ptr<engine::Event<>> onSizeChange = std::make_shared<engine::Event<>>();
    /// Gets the local position in thousandths.
    std::function<void(int x, int y)> onPositionChange;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnRectChanged() override;

    Rect mRect;
    Vec3 mOldPosition;
    bool mSizeChangeDue = false;
};

} // namespace vantor
