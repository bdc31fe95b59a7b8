/*
 * Finds the RectMask among the object's parents and passes the whole rectangle on as one vector.
 */
#include "ui/layout/UIRectMaskController.h"

#include "engine/canvas/graphics/Mask.h"
#include "engine/world/SceneObject.h"

namespace vantor {

using namespace engine;

const Widget* UIRectMaskController::FindMask() const {
    return GetSceneObject().GetComponentInParent<RectMask>(Search::All);
}

void UIRectMaskController::Write(PropertyBlock& properties, const Vec4& rect) const {
    // Looked up once, on the first call.
    static const int id = PropertyId("_ClipRect");
    properties.SetVector(id, rect);
}

} // namespace vantor
