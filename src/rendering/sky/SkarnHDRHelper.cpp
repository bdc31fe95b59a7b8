/*
 * Converts between image points and directions, and builds flat grid meshes.
 */
#include "rendering/sky/SkarnHDRHelper.h"

#include "engine/render/Mesh.h"

namespace vantor::Skarn {
namespace {

/// The longitudes and latitudes that an image spans.
const Vec2 kAngles(2 * kPi, kPi);

} // namespace

// Whole turns drop out, so u = 1.25 equals 0.25, and v = 1 wraps to 0. The point (0, 0.5) gives
// -z.
Vec3 SkarnHDRHelper::ToCubeMapCoords(Vec2 uv) {
    const Vec2 angle = glm::fract(uv) * kAngles;
    return -Vec3(std::sin(angle.x) * std::sin(angle.y), std::cos(angle.y), std::cos(angle.x) * std::sin(angle.y));
}

Vec2 SkarnHDRHelper::ToRadialCoords(const Vec3& direction) {
    const Vec3 unit = Normalized(direction);
    // The clamp keeps rounding just past 1 from making acos return NaN. For +x this gives (0.5,
    // 0.5), for +z (0.25, 0.5).
    return Vec2(0.5f, 1) - Vec2(std::atan2(unit.z, unit.x), std::acos(Clamp(unit.y, -1.0f, 1.0f))) / kAngles;
}

engine::Mesh& SkarnHDRHelper::CreateFace(int count) {
    auto& mesh = engine::CreateHidden<engine::Mesh>();
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < count; ++j) {
            // Has to be read before the four corners are added, as the indices count from it. A
            // count of 4 makes 64 vertices and 96 indices.
            const auto first = static_cast<engine::VertexIndex>(mesh.GetVertices().size());
            for (const int corner : {0, 1, 2, 3}) {
                const Vec2 uv = Vec2(i + corner % 2, j + corner / 2) / static_cast<float>(count);
                mesh.EditVertices().push_back({.position = {uv * 2.0f - 1.0f, 0}, .uv = uv, .normal = -kForward});
            }
            for (const unsigned corner : {0, 2, 1, 2, 3, 1})
                mesh.EditIndices().push_back(first + corner);
        }
    return mesh;
}

} // namespace vantor::Skarn
