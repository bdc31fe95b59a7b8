#pragma once

// What a camera needs to look at the scene in a flat mirror.

#include "base/Geometry.h"

namespace vantor {

/// Takes each point to its mirror image in the plane.
Mat4 MakeReflection(const Plane& plane);

/// The plane through `point` that faces `normal`, in a camera's space, as (normal, distance).
Vec4 CameraSpacePlane(const Mat4& worldToCamera, const Vec3& point, const Vec3& normal);

/// The projection with its near plane replaced by `clipPlane`, which clips what lies behind a mirror at no cost.
Mat4 MakeOblique(const Mat4& projection, const Vec4& clipPlane);

} // namespace vantor
