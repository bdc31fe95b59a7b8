/*
 * Follows one pointer from press to release over the bare scene, and apart from that watches the
 * first two touches for a pinch. The handlers share mPointerId and mIsDrag, which decide whether a
 * release is also passed to the scene's objects as a click.
 */
#include "ui/input/SceneTouchMask.h"

#include "base/CallIfSet.h"
#include "core/GameConst.h"
#include "engine/world/Screen.h"
#include "rendering/quality/SceneCameraPixelCtrl.h"

namespace vantor {

using namespace engine;

namespace {

/// The scene camera's pixels for each of the screen's.
float GetSceneRenderScale() {
    const SceneObject* camera = SceneObject::Find("_MainCamera");
    const auto* pixels = camera ? camera->GetComponent<SceneCameraPixelCtrl>() : nullptr;
    // Without the camera, its component or a finished start-up, screen pixels are used unchanged.
    return pixels && pixels->GetStartUp() ? SceneCameraPixelCtrl::GetFactor(pixels->GetState()) : 1;
}

} // namespace

SceneTouchMask::SceneTouchMask() {
    for (const LayerName layer : {LayerName::UI, LayerName::UI2, LayerName::UI3, LayerName::UI4})
        AddLayer(static_cast<int>(layer));
}

void SceneTouchMask::OnPointerDown(PointerEvent& event) {
    if (mPointerId)
        return;
    mIsDrag = false;
    mPointerId = event.pointerId;
    CallIfSet(onDownHandler, event.position.x, event.position.y);
}

void SceneTouchMask::OnDrag(PointerEvent& event) {
    // An empty mPointerId differs from any id, so a drag without a press is ignored too.
    if (mPointerId != event.pointerId)
        return;
    mIsDrag = true;
    CallIfSet(onDragHandler, event.position.x, event.position.y);
}

void SceneTouchMask::OnPointerUp(PointerEvent& event) {
    if (mPointerId != event.pointerId)
        return;
    // Cleared before the callback, which may thus already start a new press.
    mPointerId.reset();
    const bool wasDrag = std::exchange(mIsDrag, false);
    CallIfSet(onClickHandler, event.position.x, event.position.y);
    if (wasDrag || event.canceled)
        return;
    // A copy, so that the caller's event stays in screen pixels.
    PointerEvent inScene = event;
    inScene.position *= GetSceneRenderScale();
    PassClick(inScene, ~mExcludedLayers);
}

void SceneTouchMask::OnStart() {
    // On a screen of 1000 by 500 the area runs from (200, 100) to (800, 400).
    const Vec2 fifth = Vec2(Screen::GetWidth(), Screen::GetHeight()) / 5.0f;
    mTouchRect = Rect::FromMinMax(fifth, fifth * 4.0f);
}

void SceneTouchMask::OnUpdate() {
    const std::span<const Pointer> touches = Input::GetTouches();
    if (touches.size() < 2 || (touches[0].phase != PointerPhase::Moved && touches[1].phase != PointerPhase::Moved))
        return;
    if (!mTouchRect.Contains(touches[0].position) || !mTouchRect.Contains(touches[1].position))
        return;
    const float distance = glm::distance(touches[0].position, touches[1].position);
    // Stores the new distance and compares the old one: 200 to 240 gives -1, while an unchanged
    // 200 gives 1.
    CallIfSet(onCameraField, std::exchange(mOldFingerDistance, distance) < distance ? -1.0f : 1.0f);
}

} // namespace vantor
