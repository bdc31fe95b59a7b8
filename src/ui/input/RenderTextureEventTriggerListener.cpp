/*
 * Turns a click on the picture into the texture's pixels and offers it to the objects below until
 * one takes it.
 */
#include "ui/input/RenderTextureEventTriggerListener.h"

#include "engine/world/FieldVisitor.h"

namespace vantor {

using namespace engine;

void RenderTextureEventTriggerListener::OnPointerClick(PointerEvent& event) {
    event.position *= mScale;
    OfferBelow(event, [&](SceneObject& object) {
        // Returning false lets the search go on to the next object behind; an ignored layer loses
        // even if mLayerMask has it.
        if (!(mLayerMask & ~mIgnoreLayerMask & MaskOf(object.GetLayer())))
            return false;
        SendEvent(&object, &PointerClickHandler::OnPointerClick, event);
        return true;
    });
}

void RenderTextureEventTriggerListener::ListFields(FieldVisitor& fields) {
    fields("mScale", mScale);
    fields("mIgnoreLayerMask", mIgnoreLayerMask);
    fields("mLayerMask", mLayerMask);
}

} // namespace vantor
