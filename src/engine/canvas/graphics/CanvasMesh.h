#pragma once

#include "base/Color.h"
#include "base/Geometry.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vantor::engine {

struct CanvasVertex {
    Vec3 position;
    Color32 color{255, 255, 255, 255};
    Vec2 uv;
};

/// The vertex at `t` of the way from `a` to `b`.
CanvasVertex Mix(const CanvasVertex& a, const CanvasVertex& b, float t);

/// The triangles of one graphic, in its local space. Either winding is drawn. Clearing keeps the memory.
struct CanvasMesh {
    std::vector<CanvasVertex> vertices;
    /// Three for each triangle, all below the number of vertices.
    std::vector<std::uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }

    /// Four corners in order around the quad; its triangles are (0, 1, 2) and (2, 3, 0).
    void AddQuad(std::span<const CanvasVertex, 4> corners);
    /// An upright quad: bottom left, top left, top right, bottom right.
    void AddQuad(const Rect& area, const Rect& uv, Color32 color);
    /// A fan of triangles around the first corner.
    void AddPolygon(std::span<const CanvasVertex> corners);

    /// Replaces `stream` by three vertices for each triangle.
    void GetTriangleStream(std::vector<CanvasVertex>& stream) const;
};

} // namespace vantor::engine
