/*
 * Fits the outermost canvas of a hierarchy to the screen or to a camera's view, and settles which
 * canvases need new batches and which camera draws them. The setters and hierarchy callbacks here
 * only place the canvas or set `mDirty`; the batches are remade later, in `CanvasSystem::Update`,
 * which clears the flag. `mInner` and `mOuter` link canvases that have batches of their own, and
 * `CollectDraws` follows those links down from the root.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasBatcher.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/FindRunning.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/Screen.h"

namespace vantor::engine {
namespace {

/// Touches only what differs, since any move has the whole canvas batched again.
void Place(Transform& transform, Vec3 position, Quat rotation, float scale) {
    // Position and rotation come in as world values and are turned into the parent's space. The
    // scale is not converted, so it counts relative to the parent.
    if (const Transform* parent = transform.GetParent()) {
        position = parent->InverseTransformPoint(position);
        rotation = glm::conjugate(parent->GetRotation()) * rotation;
    }
    if (transform.GetLocalPosition() != position)
        transform.SetLocalPosition(position);
    if (transform.GetLocalRotation() != glm::normalize(rotation))
        transform.SetLocalRotation(rotation);
    if (transform.GetLocalScale() != Vec3(scale))
        transform.SetLocalScale(Vec3(scale));
}

float GetViewHeight(const Camera& camera, float distance) {
    // The orthographic size is half the height. In perspective the height grows with the distance:
    // a field of view of 60 degrees at distance 100 shows 2 * 100 * tan(30 degrees), about 115
    // units.
    return 2 * (camera.IsOrthographic() ? camera.GetOrthographicSize()
                                        : distance * std::tan(camera.GetFieldOfView() * kDegToRad / 2));
}

} // namespace

Canvas::Canvas() : mBatcher(std::make_unique<CanvasBatcher>()) {}
Canvas::~Canvas() = default;

void Canvas::SetRenderMode(CanvasRenderMode mode) {
    mRenderMode = mode;
    FitScreen();
}

Camera* Canvas::GetCamera() const {
    return mCamera.Get();
}

void Canvas::SetCamera(Camera* camera) {
    mCamera = camera;
    FitScreen();
}

void Canvas::SetPlaneDistance(float distance) {
    mPlaneDistance = distance;
    FitScreen();
}

void Canvas::SetOverrideSorting(bool overrides) {
    // The flag decides whether this canvas keeps its own batches or is drawn into those of a
    // canvas above, so both sides have to be remade.
    if (Change(mOverrideSorting, overrides))
        Regroup();
}

const Canvas& Canvas::GetRoot() const {
    const Canvas* root = this;
    // Goes on to the top instead of stopping at the first canvas, so the last one found wins.
    // Whether that one is running is not asked here.
    for (const Transform* at = GetTransform().GetParent(); at; at = at->GetParent())
        if (const Canvas* outer = at->GetComponent<Canvas>())
            root = outer;
    return *root;
}

Camera* Canvas::GetEventCamera() const {
    const Canvas& root = GetRoot();
    if (root.IsOverlay())
        return nullptr;
    // Without a camera of its own, only a root in World mode gets this far, and it is seen through
    // the main camera.
    return root.mCamera ? root.mCamera.Get() : Camera::GetMain();
}

void Canvas::FitScreen() {
    if (!IsRunning() || !IsRoot())
        return;

    float scaleFactor = 1;
    // In World mode the size and placement stay as they are, and the scale factor goes back to 1.
    if (mRenderMode != CanvasRenderMode::World) {
        const Camera* camera = GetEventCamera();
        const Vec2 pixels = camera ? Vec2(camera->GetPixelWidth(), camera->GetPixelHeight())
                                   : Vec2(Screen::GetWidth(), Screen::GetHeight());
        if (const CanvasScaler* scaler = FindRunning<CanvasScaler>(GetTransform()))
            scaleFactor = scaler->ComputeScale(pixels);

        RectTransform& rect = GetRectTransform();
        // With a screen of 2668 x 1500 and a scale factor of 2 the canvas is 1334 x 750 units. As
        // an overlay it is then centred at (1334, 750) with scale 2, so it covers the pixels
        // exactly.
        const Vec2 size = pixels / scaleFactor;
        rect.SetPivot(Vec2(0.5f));
        rect.SetSizeDelta(size);
        // The scale makes `size.y` units fill the height of the view at the plane's distance: for
        // an orthographic size of 5 and 750 units it is 10 / 750, about 0.0133.
        if (camera) {
            const Transform& eye = camera->GetTransform();
            Place(rect, eye.GetPosition() + eye.GetForward() * mPlaneDistance, eye.GetRotation(),
                  GetViewHeight(*camera, mPlaneDistance) / size.y);
        } else {
            Place(rect, Vec3(pixels / 2.0f, 0), Quat(), scaleFactor);
        }
    }
    if (Change(mScaleFactor, scaleFactor))
        GetSceneObject().ForEachComponent<Graphic>([](Graphic& graphic) { graphic.CheckCanvasScale(); },
                                                   Search::Active);
}

void Canvas::SetDirty(const Transform& transform) {
    // A canvas that doesn't override sorting is drawn into the batches of one further up. The walk
    // therefore marks each canvas it meets and ends after the first that overrides, or at the top.
    for (const Transform* at = &transform; at; at = at->GetParent())
        if (Canvas* canvas = at->GetComponent<Canvas>()) {
            canvas->mDirty = true;
            if (canvas->mOverrideSorting)
                return;
        }
}

void Canvas::SetSubtreeDirty(const SceneObject& object) {
    SetDirty(object.GetTransform());
    object.ForEachComponent<Canvas>([](Canvas& canvas) { canvas.mDirty = true; }, Search::Active);
}

void Canvas::ListFields(FieldVisitor& fields) {
    fields("renderMode", mRenderMode);
    fields("camera", mCamera);
    fields("planeDistance", mPlaneDistance);
    fields("overrideSorting", mOverrideSorting);
    fields("sortingLayer", mSortingLayer);
    fields("sortingOrder", mSortingOrder);
}

void Canvas::OnDestroy() {
    mBatcher->Release();
}

void Canvas::OnEnable() {
    WatchTransform();
    CanvasSystem::GetCanvases().Add(*this, mEntry);
    SetDrawing(true);
    Regroup();
}

void Canvas::OnDisable() {
    CanvasSystem::GetCanvases().Remove(mEntry);
    SetDrawing(false);
    Regroup();
}

void Canvas::OnTransformChanged() {
    // It may have changed places with a sibling.
    if (mOuter)
        mOuter->mDirty = true;
}

void Canvas::Regroup() {
    // Has to come before `mOuter` is cleared: after a change of parent the old outer canvas can't
    // be reached by walking up, yet it still lists this one.
    OnTransformChanged();
    mOuter = nullptr;
    if (const Transform* parent = GetTransform().GetParent())
        SetDirty(*parent);
    SetSubtreeDirty(GetSceneObject());
}

bool Canvas::IsOverlay() const {
    return mRenderMode != CanvasRenderMode::World && !(mRenderMode == CanvasRenderMode::Camera && mCamera);
}

bool Canvas::IsShownBy(const Camera& camera) const {
    // A view that was never given a layer goes with the root.
    const int layer = GetSceneObject().GetLayer();
    return camera.ShowsLayer(layer != 0 ? layer : GetRoot().GetSceneObject().GetLayer());
}

void Canvas::CollectDraws(const Camera& camera, DrawList& draws) {
    // A World root passes for each camera, one in Camera mode for its own alone. Inner canvases
    // return here because their root collects for them.
    if (IsOverlay() || (mRenderMode == CanvasRenderMode::Camera && mCamera.Get() != &camera) || !IsRoot())
        return;
    const Vec3 position = GetTransform().GetPosition();
    ForEachBatched([&](Canvas& canvas) {
        if (!canvas.IsShownBy(camera))
            return;
        // Inner canvases take the root's position too, so within one root only the layer and the
        // order differ.
        const DrawOrder order{canvas.mSortingLayer, canvas.mSortingOrder, position, RenderQueue::kTransparent};
        for (int i = 0; i < canvas.mBatcher->GetDrawCount(); ++i)
            draws.Add(canvas.mBatcher->GetDraw(i), order);
    });
}

} // namespace vantor::engine
