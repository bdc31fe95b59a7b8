#pragma once

#include "base/Math.h"

namespace vantor::engine {
class Mesh;
}

namespace vantor::Skarn {

/// Coordinates and meshes for painting skies.
class SkarnHDRHelper {
public:
    /// The direction of a point of a latitude-longitude image; v = 0 is straight down.
    static Vec3 ToCubeMapCoords(Vec2 uv);
    /// The point for a direction. Its longitude starts a quarter turn from that of ToCubeMapCoords.
    static Vec2 ToRadialCoords(const Vec3& direction);

    /// A square from -1 to 1 that faces -z, of count x count separate quads. The caller destroys it.
    static engine::Mesh& CreateFace(int count = 1);
};

} // namespace vantor::Skarn
