/*
 * Asks the object's graphic, if it has one, to build its mesh again.
 */
#include "engine/canvas/graphics/MeshEffect.h"

#include "engine/canvas/graphics/Graphic.h"
#include "engine/world/SceneObject.h"

namespace vantor::engine {

void MeshEffect::SetGraphicDirty() {
    if (Graphic* graphic = GetComponent<Graphic>())
        graphic->SetVerticesDirty();
}

} // namespace vantor::engine
