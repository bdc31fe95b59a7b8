#include "engine/canvas/events/PointerEvent.h"

#include "engine/render/Camera.h"

namespace vantor::engine {

Camera* PointerEvent::GetPressCamera() const {
    return pressHit.camera.Get();
}

} // namespace vantor::engine
