#include "engine/canvas/events/PhysicsRaycaster.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/world/FieldVisitor.h"

namespace vantor::engine {

void PhysicsRaycaster::Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits) {
    Camera* camera = GetComponent<Camera>();
    if (!camera)
        return;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const float depthRange = camera->GetFarClipPlane() - camera->GetNearClipPlane();
    const float toFarPlane = depthRange / glm::dot(ray.direction, GetTransform().GetForward());
    Physics::RaycastAll(ray, toFarPlane, mEventMask & camera->GetCullingMask(), mFound);
    for (const RaycastHit& found : mFound)
        hits.push_back({.object = found.collider->GetSceneObject(), .camera = camera, .distance = found.distance});
}

void PhysicsRaycaster::ListFields(FieldVisitor& fields) {
    fields("eventMask", mEventMask);
}

} // namespace vantor::engine
