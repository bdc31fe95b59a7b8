#pragma once

#include "base/Geometry.h"
#include "ui/input/EventRelay.h"

#include <optional>

namespace vantor {

/// Lies behind all views and covers the screen. It reports what one pointer does on the bare scene, passes its clicks
/// on to the objects there, and reports two fingers spreading or closing.
class SceneTouchMask : public EventRelay,
                       public engine::PointerDownHandler,
                       public engine::PointerUpHandler,
                       public engine::PointerClickHandler,
                       public engine::DragHandler {
public:
    using EventPosDelegate = std::function<void(float x, float y)>;
    using CameraFieldDelegate = std::function<void(float)>;

    EventPosDelegate onDownHandler;
    /// Every release, even one that ends a drag.
    EventPosDelegate onClickHandler;
    EventPosDelegate onDragHandler;
    /// Gets -1 while two fingers spread, else 1.
    CameraFieldDelegate onCameraField;

    SceneTouchMask();

    /// Clicks are not passed to objects on this layer. At first that holds for the interface's layers.
    void AddLayer(int layer) { mExcludedLayers |= engine::MaskOf(layer); }
    void ClearLayer() { mExcludedLayers = 0; }

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnPointerClick(engine::PointerEvent&) override {}

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { mPointerId.reset(); }

    /// The pointer that is followed; others are ignored until it is up.
    std::optional<int> mPointerId;
    bool mIsDrag = false;
    engine::LayerMask mExcludedLayers = 0;
    /// Where two fingers count; outside are the thumbs on the game's controls.
    Rect mTouchRect;
    float mOldFingerDistance = 0;
};

} // namespace vantor
