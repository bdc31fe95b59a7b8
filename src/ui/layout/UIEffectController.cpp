/*
 * Finds the Mask among the object's parents and passes a rectangle on as four separate floats.
 */
#include "ui/layout/UIEffectController.h"

#include "engine/canvas/graphics/Mask.h"
#include "engine/world/SceneObject.h"

namespace vantor {

using namespace engine;

const Widget* UIEffectController::FindMask() const {
    return GetSceneObject().GetComponentInParent<Mask>(Search::All);
}

void UIEffectController::Write(PropertyBlock& properties, const Vec4& rect) const {
    // This order must match the components of the rectangle: rect[2] goes to "_MaxX".
    static const int ids[] = {PropertyId("_MinX"), PropertyId("_MinY"), PropertyId("_MaxX"), PropertyId("_MaxY")};
    for (int i = 0; i < 4; ++i)
        properties.SetFloat(ids[i], rect[i]);
}

} // namespace vantor
