#include "engine/physics/PhysicsRaycaster.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/world/FieldVisitor.h"

namespace vantor::engine {

void PhysicsRaycaster::Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits) {
    Camera* camera = GetComponent<Camera>();
    if (!camera)
        return;
    // The ray starts on the near plane, and a slanting one has farther to go to the far plane.
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const float depth = camera->GetFarClipPlane() - camera->GetNearClipPlane();
    const float length = depth / glm::dot(ray.direction, GetTransform().GetForward());
    Physics::RaycastAll(ray, length, camera->GetCullingMask() & EventMask, mHits);
    for (const RaycastHit& hit : mHits)
        hits.push_back({.object = hit.collider->GetSceneObject(), .camera = camera, .distance = hit.distance});
}

void PhysicsRaycaster::ListFields(FieldVisitor& fields) {
    fields("eventMask", EventMask);
}

} // namespace vantor::engine
