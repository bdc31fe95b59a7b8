#pragma once

#include "base/Math.h"
#include "engine/input/Input.h"
#include "engine/world/Ref.h"

namespace vantor::engine {

class Camera;
class SceneObject;

/// An object under a pointer.
struct PointerHit {
    Ref<SceneObject> object;
    /// The camera it is seen through; empty on an overlay canvas.
    Ref<Camera> camera;

    // What decides which hit is in front, after the camera's depth and in this order.
    int sortingLayer = 0;
    int sortingOrder = 0;
    /// From the camera. All graphics of a canvas have the canvas's.
    float distance = 0;
    /// Counts up with the order of drawing, over all canvases, so that of two hits that tie on all else the one drawn
    /// later is in front.
    int drawIndex = 0;
};

/// The state of one press, as handlers get it. Places are screen pixels.
struct PointerEvent {
    int pointerId = Pointer::kMouseId;
    Vec2 position;
    /// Since the frame before.
    Vec2 delta;
    Vec2 pressPosition;
    /// The foremost object under the pointer now, and when it went down.
    PointerHit currentHit;
    PointerHit pressHit;
    bool dragging = false;
    /// The system took the pointer away, so its release is not the player's doing.
    bool canceled = false;

    /// For RectTransform::ScreenToLocal.
    Camera* GetPressCamera() const;
};

} // namespace vantor::engine
