/*
 * Aims the object from its new position back at its previous one, keeping its up axis from
 * pointing downwards.
 */
#include "scene/placed/FollowRotator.h"

#include "engine/world/Transform.h"

namespace vantor {

void FollowRotator::OnCreate() {
    mPrevious = GetTransform().GetPosition();
}

void FollowRotator::OnLateUpdate() {
    constexpr float kJump = 3;
    engine::Transform& transform = GetTransform();
    const Vec3 back = mPrevious - transform.GetPosition();
    if (back.x == 0 && back.z == 0)
        return;
    mPrevious = transform.GetPosition();
    // Moving 2 along both x and z makes 4, which counts as a jump and not as a path to face along.
    if (std::abs(back.x) + std::abs(back.z) > kJump)
        return transform.SetRotation({});
    const Vec3 up = glm::cross(back, transform.GetRight());
    transform.SetRotation(LookRotation(back, up.y < 0 ? -up : up));
}

} // namespace vantor
