#include "engine/canvas/controls/Selectable.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/world/FieldVisitor.h"

namespace vantor::engine {

void Selectable::SetInteractable(bool interactable) {
    mInteractable = interactable;
    ShowState();
    if (!interactable && IsSelected())
        EventSystem::Select(nullptr);
}

bool Selectable::IsUsable() const {
    return IsRunning() && mInteractable && CanvasGroup::GetCombined(GetTransform()).interactable;
}

Graphic* Selectable::GetTargetGraphic() const {
    return mTargetGraphic ? mTargetGraphic.Get() : GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    if (Graphic* before = GetTargetGraphic())
        before->SetTint(kWhite);
    mTargetGraphic = graphic;
    ShowState();
}

void Selectable::Select() {
    EventSystem::Select(&GetSceneObject());
}

bool Selectable::IsSelected() const {
    return EventSystem::GetSelected() == &GetSceneObject();
}

void Selectable::OnPointerDown(PointerEvent&) {
    if (!IsUsable())
        return;
    mPressed = true;
    ShowState();
    Select();
}

void Selectable::OnPointerUp(PointerEvent&) {
    mPressed = false;
    ShowState();
}

void Selectable::ListFields(FieldVisitor& fields) {
    fields("interactable", mInteractable);
    fields("targetGraphic", mTargetGraphic);
    fields("pressedColor", mPressedColor);
    fields("disabledColor", mDisabledColor);
}

void Selectable::OnFieldsSet() {
    ShowState();
}

void Selectable::OnEnable() {
    ShowState();
}

void Selectable::OnDisable() {
    mPressed = false;
    ShowState();
    if (IsSelected())
        EventSystem::Select(nullptr);
}

void Selectable::OnParentChanged() {
    ShowState();
}

void Selectable::ShowState() {
    if (Graphic* graphic = GetTargetGraphic())
        graphic->SetTint(IsRunning() && !IsUsable() ? mDisabledColor : mPressed ? mPressedColor : kWhite);
}

} // namespace vantor::engine
