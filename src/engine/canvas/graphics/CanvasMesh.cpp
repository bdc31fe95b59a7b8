#include "engine/canvas/graphics/CanvasMesh.h"

namespace vantor::engine {

CanvasVertex Mix(const CanvasVertex& a, const CanvasVertex& b, float t) {
    return {Lerp(a.position, b.position, t), ToColor32(Lerp(ToColor(a.color), ToColor(b.color), t)),
            Lerp(a.uv, b.uv, t)};
}

void CanvasMesh::AddQuad(std::span<const CanvasVertex, 4> corners) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void CanvasMesh::AddQuad(const Rect& area, const Rect& uv, Color32 color) {
    const auto corner = [&](float x, float y) {
        return CanvasVertex{Vec3(area.Min() + area.Size() * Vec2(x, y), 0), color, uv.Min() + uv.Size() * Vec2(x, y)};
    };
    const CanvasVertex corners[] = {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
    AddQuad(corners);
}

void CanvasMesh::AddPolygon(std::span<const CanvasVertex> corners) {
    if (corners.size() < 3)
        return;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    for (std::uint32_t i = first + 2; i < vertices.size(); ++i)
        indices.insert(indices.end(), {first, i - 1, i});
}

void CanvasMesh::GetTriangleStream(std::vector<CanvasVertex>& stream) const {
    stream.clear();
    for (const std::uint32_t index : indices)
        stream.push_back(vertices[index]);
}

} // namespace vantor::engine
