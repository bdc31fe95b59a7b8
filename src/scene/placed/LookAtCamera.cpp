/*
 * Two components that turn their object towards a camera's position on update, and leave it as it
 * is when there is no camera.
 */
#include "scene/placed/LookAtCamera.h"

#include "engine/render/Camera.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/Transform.h"

namespace vantor {

void LookAtCamera::OnUpdate() {
    if (const engine::Camera* camera = engine::Camera::GetMain())
        GetTransform().LookAt(camera->GetTransform().GetPosition());
}

void LooAtCamera::ListFields(engine::FieldVisitor& fields) {
    fields("yOnly", yOnly);
    fields("cam", cam);
}

void LooAtCamera::OnUpdate() {
    const engine::Camera* camera = cam ? cam.Get() : engine::Camera::GetMain();
    if (!camera)
        return;
    Vec3 point = camera->GetTransform().GetPosition();
    // Aiming at the object's own height keeps it level: at height 2 with the camera at 10, it
    // looks at 2.
    if (!yOnly)
        point.y = GetTransform().GetPosition().y;
    GetTransform().LookAt(point);
}

} // namespace vantor
