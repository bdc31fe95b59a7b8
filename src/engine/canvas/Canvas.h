#pragma once

#include "engine/canvas/Widget.h"
#include "engine/render/DrawSource.h"

namespace vantor::engine {

class CanvasBatcher;

enum class CanvasRenderMode {
    /// Covers the screen, over all cameras. The world's units are pixels.
    Overlay,
    /// Covers the view of its camera, which alone draws it. Without a camera it is an overlay.
    Camera,
    /// Stands in the scene like any object.
    World,
};

/// Draws the graphics on its object and below it, parents before children and siblings in order, and offers them to
/// the pointers. Disabling it hides them all.
///
/// The outermost canvas is the *root*: its mode, camera and scale hold for those inside it, and unless it stands in
/// the world it sets its own size and placement. An inner canvas that overrides sorting takes its own place in the
/// order of drawing, and is rebuilt apart from the rest.
class Canvas final : public Widget, private DrawSource {
public:
    Canvas();
    ~Canvas() override;

    CanvasRenderMode GetRenderMode() const { return mRenderMode; }
    void SetRenderMode(CanvasRenderMode mode);
    Camera* GetCamera() const;
    void SetCamera(Camera* camera);
    /// How far in front of the camera it stands.
    float GetPlaneDistance() const { return mPlaneDistance; }
    void SetPlaneDistance(float distance);

    bool GetOverrideSorting() const { return mOverrideSorting; }
    void SetOverrideSorting(bool overrides);
    /// Shared with renderers, so an effect can lie between two canvases.
    int GetSortingLayer() const { return mSortingLayer; }
    void SetSortingLayer(int layer) { mSortingLayer = layer; }
    int GetSortingOrder() const { return mSortingOrder; }
    void SetSortingOrder(int order) { mSortingOrder = order; }

    const Canvas& GetRoot() const;
    bool IsRoot() const { return &GetRoot() == this; }
    /// Screen pixels for each unit.
    float GetScaleFactor() const { return GetRoot().mScaleFactor; }
    /// The camera that pointers see it through; null for an overlay.
    Camera* GetEventCamera() const;

    /// Brings a root in line with the screen, its camera and its scaler now. That also happens before each drawing.
    void FitScreen();

    /// Has the batches made anew that hold the object's own graphic; or also those that hold anything below it.
    static void SetDirty(const Transform& transform);
    static void SetSubtreeDirty(const SceneObject& object);

    void ListFields(FieldVisitor& fields) override;
    void OnFieldsSet() override { Regroup(); }

private:
    friend class CanvasBatcher;
    friend class CanvasSystem;
    friend class Graphic;

    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { Regroup(); }
    void OnTransformChanged() override;
    void CollectDraws(const Camera& camera, DrawList& draws) override;

    /// What it draws, or who draws it, may be different now.
    void Regroup();
    bool IsOverlay() const;
    bool IsShownBy(const Camera& camera) const;
    /// Calls `function` with this canvas and then with the inner ones that have batches of their own, in order.
    template <class Function>
    void ForEachBatched(const Function& function);

    CanvasRenderMode mRenderMode = CanvasRenderMode::Overlay;
    Ref<Camera> mCamera;
    float mPlaneDistance = 100;
    bool mOverrideSorting = false;
    int mSortingLayer = 0;
    int mSortingOrder = 0;

    float mScaleFactor = 1;
    bool mDirty = true;
    std::unique_ptr<CanvasBatcher> mBatcher;
    /// The next ones down that override sorting, and the one up that lists this.
    std::vector<Ref<Canvas>> mInner;
    Ref<Canvas> mOuter;
    LiveListEntry mEntry;
};

template <class Function>
void Canvas::ForEachBatched(const Function& function) {
    function(*this);
    for (const Ref<Canvas>& inner : mInner)
        if (inner && inner->IsRunning() && inner->GetTransform().IsDescendantOf(GetTransform()))
            inner->ForEachBatched(function);
}

} // namespace vantor::engine
