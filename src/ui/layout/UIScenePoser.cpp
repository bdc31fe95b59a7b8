/*
 * Moves the rectangle in each update for as long as it is enabled, and asks for no updates
 * otherwise.
 */
#include "ui/layout/UIScenePoser.h"

#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/world/FieldVisitor.h"

namespace vantor {

using namespace engine;

void UIScenePoser::SetEnable(bool enable) {
    mEnable = enable;
    SetPhaseWanted(Phase::Update, enable);
}

void UIScenePoser::ListFields(FieldVisitor& fields) {
    fields("mWorldPos", mWorldPos);
    fields("mEnable", mEnable);
}

void UIScenePoser::OnUpdate() {
    // Reached while disabled if nothing has called SetEnable yet; the component then takes itself
    // off the updates.
    if (!mEnable)
        return SetPhaseWanted(Phase::Update, false);
    auto* rect = Cast<RectTransform>(&GetTransform());
    if (const Camera* camera = Camera::GetMain(); camera && rect)
        rect->SetAnchoredPosition(camera->WorldToScreenPoint(mWorldPos));
}

} // namespace vantor
