/*
 * Copies the camera's rotation to the object at each update, and leaves the object alone without a
 * camera.
 */
#include "scene/components/Billboard.h"

#include "engine/world/FieldVisitor.h"

namespace vantor {

void Billboard::ListFields(engine::FieldVisitor& fields) {
    fields("FollowCameraTransform", FollowCameraTransform);
}

void Billboard::OnUpdate() {
    if (FollowCameraTransform)
        GetTransform().SetRotation(FollowCameraTransform->GetRotation());
}

} // namespace vantor
