/*
 * Stateless matrix arithmetic for flat mirrors.
 */
#include "rendering/reflection/PlaneMath.h"

namespace vantor {

Mat4 MakeReflection(const Plane& plane) {
    // Subtracts twice the signed distance along the unit normal. For a level plane at height 2,
    // height 5 becomes 5 - 2 * (5 - 2) = -1.
    return Mat4(1) - 2.0f * glm::outerProduct(Vec4(plane.normal, 0), Vec4(plane.normal, plane.distance));
}

Vec4 CameraSpacePlane(const Mat4& worldToCamera, const Vec3& point, const Vec3& normal) {
    const Vec3 facing = Normalized(TransformVector(worldToCamera, normal));
    return {facing, -glm::dot(TransformPoint(worldToCamera, point), facing)};
}

Mat4 MakeOblique(const Mat4& projection, const Vec4& clipPlane) {
    // The far corner on the plane's facing side. The scaled plane minus the w row gives z = -w on
    // the clip plane, the near limit, and 2 - 1 = 1 at this corner, the far limit.
    const Vec4 farCorner = glm::inverse(projection) * Vec4(glm::sign(Vec2(clipPlane)), 1, 1);
    Mat4 rows = glm::transpose(projection);
    rows[2] = clipPlane * (2 / glm::dot(clipPlane, farCorner)) - rows[3];
    return glm::transpose(rows);
}

} // namespace vantor
