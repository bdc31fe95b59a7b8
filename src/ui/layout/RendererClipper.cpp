/*
 * Finds the mask's world rectangle and writes it to the renderers found earlier, but only if it
 * has changed noticeably.
 */
#include "ui/layout/RendererClipper.h"

#include "engine/canvas/Widget.h"
#include "engine/world/SceneObject.h"

namespace vantor {

using namespace engine;

namespace {

constexpr float kCompareEps = 0.001f;
const Vec4 kUnclipped(-10, -10, 10, 10);

} // namespace

void RendererClipper::ChangeMaterialMask() {
    // Scripts may ask before the object has ever been active.
    FindRenderers();

    Vec4 rect = kUnclipped;
    if (const Widget* mask = FindMask()) {
        const std::array<Vec3, 4> corners = mask->GetRectTransform().GetWorldCorners();
        rect = {Vec2(corners[0]), Vec2(corners[2])};
    }
    // Compares with what was last written, not last seen, so slow drift adds up: steps of 0.0004
    // cause a write at the third.
    if (mClipRect && glm::all(glm::lessThan(glm::abs(rect - *mClipRect), Vec4(kCompareEps))))
        return;
    mClipRect = rect;
    for (const Ref<Renderer>& renderer : mRenderers)
        if (renderer)
            Write(renderer->EditPropertyBlock(), rect);
}

void RendererClipper::FindRenderers() {
    // Searches once; renderers added below later are not reached.
    if (!std::exchange(mHasRenderers, true))
        mRenderers = GetSceneObject().GetComponentsInChildren<Renderer>(Search::All);
}

} // namespace vantor
