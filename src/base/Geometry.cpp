/*
 * Computes the axis-aligned box around a transformed box, and the six planes of a view frustum.
 */
#include "base/Geometry.h"

namespace vantor {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Absolute values stop opposite signs from cancelling, so the new box encloses the turned one.
    const glm::mat3 magnitudes(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return {TransformPoint(matrix, center), magnitudes * extents};
}

Frustum Frustum::FromMatrix(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    Frustum frustum;
    for (int side = 0; side < 6; ++side) {
        // Even sides give -w <= axis, odd ones axis <= w; normals point inwards.
        const Vec4 plane = side % 2 == 0 ? rows[3] + rows[side / 2] : rows[3] - rows[side / 2];
        const float length = glm::length(Vec3(plane));
        // Dividing all four parts by the normal's length makes the plane equation yield true
        // distances.
        frustum.planes[side] = {Vec3(plane) / length, plane.w / length};
    }
    return frustum;
}

} // namespace vantor
