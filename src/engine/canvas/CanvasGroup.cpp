/*
 * Combines the fade and input settings of nested groups and passes changes on. A new alpha marks
 * the canvases around and below the group for rebuilding, while a change of interactability has
 * the controls below show their state again.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/FindRunning.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/world/FieldVisitor.h"

namespace vantor::engine {

CanvasGroup::Settings CanvasGroup::GetCombined(const Transform& transform) {
    Settings combined;
    for (const Transform* at = &transform; at; at = at->GetParent())
        if (const CanvasGroup* group = FindRunning<CanvasGroup>(*at)) {
            // Alphas multiply, so 0.5 inside 0.5 gives 0.25; the two switches hold only if each
            // running group allows them.
            combined.alpha *= group->mSettings.alpha;
            combined.interactable &= group->mSettings.interactable;
            combined.blocksRaycasts &= group->mSettings.blocksRaycasts;
        }
    return combined;
}

void CanvasGroup::SetAlpha(float alpha) {
    // Compares clamped values: setting 1.5 on a group at 1 changes nothing and causes no rebuild.
    if (std::exchange(mSettings.alpha, Clamp01(alpha)) != Clamp01(alpha))
        Redraw();
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (std::exchange(mSettings.interactable, interactable) != interactable)
        RefreshControls();
}

void CanvasGroup::ListFields(FieldVisitor& fields) {
    fields("alpha", mSettings.alpha);
    fields("interactable", mSettings.interactable);
    fields("blocksRaycasts", mSettings.blocksRaycasts);
}

void CanvasGroup::OnFieldsSet() {
    // Listed fields are written directly, past the clamp in `SetAlpha`.
    mSettings.alpha = Clamp01(mSettings.alpha);
    Redraw();
    RefreshControls();
}

void CanvasGroup::Redraw() {
    Canvas::SetSubtreeDirty(GetSceneObject());
}

void CanvasGroup::RefreshControls() {
    GetSceneObject().ForEachComponent<Selectable>([](Selectable& control) { control.ShowState(); }, Search::Active);
}

} // namespace vantor::engine
