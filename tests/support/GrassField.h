#pragma once

#include "rendering/grass/SkarnOcTree.h"

namespace vantor::test {

/// Scatters blades over a square of uneven ground around the origin, the same way every time, and returns them.
std::vector<Mat4> SowGrass(skarn_grass::SkarnOcTree& tree, int count, float width);

/// What a 60-degree camera sees when it looks from `eye` at `target`.
Frustum ViewFrom(const Vec3& eye, const Vec3& target, float far);

} // namespace vantor::test
