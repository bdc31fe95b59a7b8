#pragma once

// Engine operations in the shape that suits scripts: plain numbers in and out. Each is a host function that insists
// on its exact count of arguments.

#include "binding/Forward.h"

namespace vantor {

namespace NavMeshExtension {

/// (x, z, maxDistance, areaMask) -> true, x, z | false. The search starts at height 0, so the distance must cover the
/// height of the ground.
int SamplePosition_s(lua_State* lua);

/// (sx, sy, sz, dx, dy, dz, areaMask) -> true, corners | false. Both ends must be within 1 unit of the ground.
int CalculatePath_s(lua_State* lua);

} // namespace NavMeshExtension

struct QuaternionExtensions {
    /// (fx, fy, fz, tx, ty, tz) -> the Euler angles of the shortest turn from one direction to the other.
    static int FromToRotation_s(lua_State* lua);
};

void ExportEngineOverrides(binding::Exports& lua);

} // namespace vantor
