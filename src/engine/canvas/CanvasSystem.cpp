/*
 * Drives the canvases: it brings them up to date, draws the overlays and finds the graphics under
 * a pointer. `Update` runs in a fixed order, fitting roots, flushing layout, building queued
 * meshes and then rebuilding dirty batches, because each step uses what the one before it
 * produced. `DrawOverlays` and `Raycast` read the batches and graphic lists that the last rebuild
 * left. The list of canvases, the mesh queue and the flag against nested updates live in one
 * shared `State`.
 */
#include "engine/canvas/CanvasSystem.h"

#include "base/Assert.h"
#include "base/Permanent.h"
#include "engine/canvas/CanvasBatcher.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/FindRunning.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Mask.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/graphics/Shadow.h"
#include "engine/canvas/layout/ContentSizeFitter.h"
#include "engine/canvas/layout/GridLayoutGroup.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LayoutQueue.h"
#include "engine/canvas/layout/LinearLayoutGroup.h"
#include "engine/canvas/text/MeshText.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/world/StoredTypes.h"

namespace vantor::engine {
namespace {

/// Building a mesh can make others dirty. Should that never settle, the rest waits for the next frame.
constexpr int kMostMeshRounds = 8;

struct State {
    LiveList<Canvas> canvases;
    // Held as `Ref`, and checked when taken out, since a graphic may be gone before its turn
    // comes.
    std::vector<Ref<Graphic>> dirtyMeshes;
    std::vector<Canvas*> overlays;
    bool updating = false;
};

State& GetState() {
    static auto& state = MakePermanent<State>();
    return state;
}

bool IsHit(const Graphic& graphic, const Canvas& canvas, const Ray& ray) {
    const RectTransform& rect = graphic.GetRectTransform();
    // The rectangle test must stay ahead of the last line, which dereferences the result of
    // `Intersect` without checking it.
    if (!graphic.IsRunning() || !graphic.IsRaycastTarget() || !rect.IsHitBy(ray))
        return false;
    // Looks at masks from the graphic up to and including the canvas's own object. Masks further
    // up are left out, just as the batcher starts each canvas without clip planes.
    for (const Transform* at = &rect; at && at != canvas.GetTransform().GetParent(); at = at->GetParent())
        if (const MaskWidget* mask = FindRunning<MaskWidget>(*at); mask && !mask->GetRectTransform().IsHitBy(ray))
            return false;
    return CanvasGroup::GetCombined(rect).blocksRaycasts && graphic.IsHitAt(*rect.Intersect(ray));
}

} // namespace

template <class Function>
void CanvasSystem::ForEachRoot(const Function& function) {
    GetCanvases().ForEach([&](Canvas& canvas) {
        if (canvas.IsRoot())
            function(canvas);
    });
}

void CanvasSystem::AddStoredTypes(StoredTypes& types) {
    types.Add<RectTransform, Canvas, CanvasScaler, CanvasGroup, EventSystem>();
    types.Add<Sprite, Image, RawImage, Mask, RectMask, Button, Toggle, Slider>();
    types.Add<Text, MeshText, Shadow, Outline, InputField, Dropdown>();
    types.Add<LayoutElement, ContentSizeFitter, HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup>();
}

void CanvasSystem::Update() {
    // A nested call returns before `done` exists, so it can't clear the flag that belongs to the
    // outer call.
    if (std::exchange(GetState().updating, true))
        return;
    const ScopeExit done([] { GetState().updating = false; });
    const NoScriptsHere noScripts;

    Font::ReportDefaultChange();
    ForEachRoot([](Canvas& root) { root.FitScreen(); });
    LayoutQueue::Flush();
    UpdateMeshes();
    ForEachRoot([](Canvas& root) {
        root.ForEachBatched([](Canvas& canvas) {
            // The flag is cleared first, so a mark set during the rebuild survives until the next
            // update. `Rebuild` also refills `mInner` before `ForEachBatched` goes through it, so
            // newly found inner canvases are handled in the same pass.
            if (std::exchange(canvas.mDirty, false))
                canvas.mBatcher->Rebuild(canvas);
        });
    });
}

bool CanvasSystem::IsUpdating() {
    return GetState().updating;
}

void CanvasSystem::DrawOverlays() {
    std::vector<Canvas*>& overlays = GetState().overlays;
    overlays.clear();
    const auto insertInOrder = [&](Canvas& canvas) {
        const auto isBehind = [](const Canvas* a, const Canvas* b) {
            return std::pair(a->mSortingLayer, a->mSortingOrder) < std::pair(b->mSortingLayer, b->mSortingOrder);
        };
        // `upper_bound` puts a canvas behind its equals, which keeps the order of the walk. If
        // (0,0), (0,5) and another (0,0) arrive, the last goes between the two and is drawn before
        // (0,5).
        overlays.insert(std::upper_bound(overlays.begin(), overlays.end(), &canvas, isBehind), &canvas);
    };
    ForEachRoot([&](Canvas& root) {
        if (root.IsOverlay())
            root.ForEachBatched(insertInOrder);
    });
    for (const Canvas* canvas : overlays)
        for (int i = 0; i < canvas->mBatcher->GetDrawCount(); ++i)
            Graphics::Draw(canvas->mBatcher->GetDraw(i));
}

void CanvasSystem::Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits) {
    int drawIndex = 0;
    ForEachRoot([&](Canvas& root) {
        Camera* camera = root.GetEventCamera();
        if (!root.IsOverlay() && !camera)
            return;
        const Ray ray = GetScreenRay(screenPoint, camera);
        // Measured along the ray's direction to the root's position, so all hits within one root
        // share it. Overlays use 0.
        const float distance = camera ? glm::dot(root.GetTransform().GetPosition() - ray.origin, ray.direction) : 0;
        root.ForEachBatched([&](Canvas& canvas) {
            if (camera && !canvas.IsShownBy(*camera))
                return;
            // Goes in the order of drawing, so within a canvas a higher `drawIndex` means drawn
            // later. The number counts hits, not graphics, and starts at 1. `hits` is added to,
            // not emptied.
            for (const Ref<Graphic>& graphic : canvas.mBatcher->GetGraphics())
                if (graphic && IsHit(*graphic, canvas, ray))
                    hits.push_back({graphic->GetSceneObject(), camera, canvas.mSortingLayer, canvas.mSortingOrder,
                                    distance, ++drawIndex});
        });
    });
}

LiveList<Canvas>& CanvasSystem::GetCanvases() {
    return GetState().canvases;
}

void CanvasSystem::QueueMesh(Graphic& graphic) {
    // `mQueued` keeps a graphic from standing in the queue twice, however often it changes before
    // the update.
    if (!std::exchange(graphic.mQueued, true))
        GetState().dirtyMeshes.emplace_back(graphic);
}

void CanvasSystem::UpdateMeshes() {
    std::vector<Ref<Graphic>>& queue = GetState().dirtyMeshes;
    for (int round = 0; round < kMostMeshRounds && !queue.empty(); ++round) {
        // The count is fixed before the round, since `UpdateMesh` may append to the queue. What it
        // adds waits for the next round, and access by index stays valid if the vector moves its
        // storage.
        const std::ptrdiff_t count = std::ssize(queue);
        for (std::ptrdiff_t i = 0; i < count; ++i)
            if (Graphic* graphic = queue[i].Get()) {
                // Cleared before the mesh is built, so that the graphic can be queued again by its
                // own update. One that isn't running leaves the queue without being built.
                graphic->mQueued = false;
                if (graphic->IsRunning())
                    Guarded(*graphic, [&] { graphic->UpdateMesh(); });
            }
        queue.erase(queue.begin(), queue.begin() + count);
    }
}

} // namespace vantor::engine
