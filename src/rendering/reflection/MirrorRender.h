#pragma once

#include "base/Math.h"

namespace vantor::engine {
class Camera;
}

namespace vantor {

/// Renders with `mirror` what `viewer` would see in a mirror through `point` that faces the unit vector `normal`, and
/// nothing that lies behind it. The image lines up with the viewer's, so a shader reads it at its screen position.
void RenderMirrored(engine::Camera& mirror, const engine::Camera& viewer, const Vec3& point, const Vec3& normal);

} // namespace vantor
