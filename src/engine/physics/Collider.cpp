#include "engine/physics/Collider.h"

#include "base/Math.h"
#include "engine/physics/ColliderTree.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace vantor::engine {

void Collider::MarkStale() {
    if (IsRunning())
        ColliderTree::Get().MarkStale(*this);
}

void Collider::OnEnable() {
    WatchTransform();
    MarkStale();
}

void Collider::OnDisable() {
    ColliderTree::Get().Remove(*this);
}

bool Collider::Refresh() {
    // Read first: reading the placement is what asks for the next notice of a move.
    Mat4 shapeToWorld = GetShapeToWorld();
    const std::optional<Bounds> shape = PrepareShape();
    if (!shape)
        return false;

    // A shape scaled flat along one axis is still a surface. A sliver of thickness lets the matrix be inverted.
    constexpr float kSliver = 1e-5f;
    for (int axis = 0; axis < 3; ++axis)
        if (Vec3(shapeToWorld[axis]) == Vec3()) {
            const Vec3 across = UnitCross(Vec3(shapeToWorld[(axis + 1) % 3]), Vec3(shapeToWorld[(axis + 2) % 3]));
            shapeToWorld[axis] = Vec4(across * kSliver, 0);
        }

    mLayerBit = MaskOf(GetSceneObject().GetLayer());
    mBounds = shape->Transformed(shapeToWorld);
    mWorldToShape = glm::affineInverse(shapeToWorld);
    return IsFinite(Vec3(mWorldToShape[3]));
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    // Only the stretch that passes the collider is tested, which keeps a long ray precise.
    const float middle = glm::dot(mBounds.center - ray.origin, ray.direction);
    const float reach = glm::length(mBounds.extents) + 1;
    const float start = std::max(middle - reach, 0.0f);
    const float length = std::min(middle + reach, maxDistance) - start;
    const Vec3 from = ray.PointAt(start);
    const Vec3 shapeFrom = TransformPoint(mWorldToShape, from);
    const Vec3 shapeTo = TransformPoint(mWorldToShape, from + ray.direction * length);
    if (length <= 0 || !IsFinite(shapeFrom) || !IsFinite(shapeTo))
        return std::nullopt;

    const std::optional<Crossing> crossing = Cross(shapeFrom, shapeTo);
    if (!crossing)
        return std::nullopt;
    const float along = crossing->fraction * length;
    const Vec3 normal = Normalized(Normalized(crossing->normal) * glm::mat3(mWorldToShape));
    return RaycastHit{this, from + ray.direction * along, glm::faceforward(normal, ray.direction, normal),
                      start + along};
}

} // namespace vantor::engine
