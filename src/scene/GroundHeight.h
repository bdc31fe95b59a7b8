#pragma once

#include "engine/world/SceneObject.h"

namespace vantor {

/// The height of the topmost collider of those layers at (x, z), looking down from 1000 for `rayLength` units.
std::optional<float> FindGroundHeight(float x, float z, engine::LayerMask layers, float rayLength = 1500);

} // namespace vantor
