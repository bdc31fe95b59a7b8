#pragma once

#include "base/Color.h"

namespace vantor::engine {

/// The one layout of all meshes.
struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color32 color{255, 255, 255, 255};
    /// Lightmap coordinates in x and y, or whatever the shader makes of it.
    Vec4 uv2;
    Vec3 normal;
};

using VertexIndex = std::uint32_t;

enum class Topology { Triangles, Lines };

} // namespace vantor::engine
