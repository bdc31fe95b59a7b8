/*
 * Treats the sphere as a unit sphere at the origin of its shape space, with centre and radius
 * carried by the matrix to the world.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/world/FieldVisitor.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/intersect.hpp>

namespace vantor::engine {

void SphereCollider::SetCenter(const Vec3& center) {
    mCenter = center;
    MarkStale();
}

void SphereCollider::SetRadius(float radius) {
    mRadius = radius;
    MarkStale();
}

void SphereCollider::ListFields(FieldVisitor& fields) {
    fields("center", mCenter);
    fields("radius", mRadius);
}

Mat4 SphereCollider::GetShapeToWorld() const {
    // The largest axis decides, so the sphere stays round: scale (1, 2, 3) and radius 0.5 give
    // 1.5.
    const Vec3 radii = glm::abs(GetTransform().GetWorldScale() * mRadius);
    return MakeTransform(GetTransform().TransformPoint(mCenter), Quat(), Vec3(std::max({radii.x, radii.y, radii.z})));
}

std::optional<Collider::Crossing> SphereCollider::Cross(const Vec3& from, const Vec3& to) const {
    const float length = glm::distance(from, to);
    const Vec3 direction = Normalized(to - from);
    float distance = 0;
    // A start inside would otherwise hit the far side from within.
    if (glm::dot(from, from) <= 1 || !glm::intersectRaySphere(from, direction, Vec3(), 1.0f, distance) ||
        distance > length)
        return std::nullopt;
    // From (-3, 0, 0) to (1, 0, 0) the distance is 2 of 4, so the fraction is 0.5. The point (-1,
    // 0, 0) is also the normal there.
    return Crossing{distance / length, from + direction * distance};
}

} // namespace vantor::engine
