/*
 * Appends moved, recoloured copies of a mesh, then turns the index list round so that the copies
 * come first and lie behind the original. Shadow makes one copy and Outline four, both through
 * AddCopies. Vertices are not reordered, so existing indices stay valid.
 */
#include "engine/canvas/graphics/Shadow.h"

#include "engine/world/FieldVisitor.h"

#include <utility>

namespace vantor::engine {
namespace {

/// Stacked effects multiply a mesh, so one that would pass this size is left as it is.
constexpr std::size_t kMaxVertices = 1 << 20;

} // namespace

void Shadow::SetEffectColor(const Color& color) {
    if (std::exchange(mEffectColor, color) != color)
        SetGraphicDirty();
}

void Shadow::SetEffectDistance(Vec2 distance) {
    if (std::exchange(mEffectDistance, distance) != distance)
        SetGraphicDirty();
}

void Shadow::ModifyMesh(CanvasMesh& mesh) {
    const Vec2 directions[] = {{1, 1}};
    AddCopies(mesh, directions);
}

void Outline::ModifyMesh(CanvasMesh& mesh) {
    const Vec2 directions[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    AddCopies(mesh, directions);
}

void Shadow::AddCopies(CanvasMesh& mesh, std::span<const Vec2> directions) const {
    const std::size_t vertexCount = mesh.vertices.size();
    const std::size_t indexCount = mesh.indices.size();
    // Tested before anything is added, so a mesh gets all its copies or none. An outline makes
    // five times the vertices.
    if (vertexCount * (directions.size() + 1) > kMaxVertices)
        return;

    const Color32 color = ToColor32(mEffectColor);
    for (const Vec2& direction : directions) {
        // Where this copy's vertices begin. For a quad the first copy starts at 4, and index 2
        // becomes 6.
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (std::size_t i = 0; i < vertexCount; ++i) {
            CanvasVertex vertex = mesh.vertices[i];
            vertex.position += Vec3(direction * mEffectDistance, 0);
            // The two opacities multiply: 128 and 128 give 64, so a faded graphic has a fainter
            // copy.
            vertex.color = {color.r, color.g, color.b, static_cast<std::uint8_t>(color.a * vertex.color.a / 255)};
            mesh.vertices.push_back(vertex);
        }
        for (std::size_t i = 0; i < indexCount; ++i)
            mesh.indices.push_back(first + mesh.indices[i]);
    }
    // The graphic's own triangles are drawn last.
    std::rotate(mesh.indices.begin(), mesh.indices.begin() + static_cast<std::ptrdiff_t>(indexCount),
                mesh.indices.end());
}

void Shadow::ListFields(FieldVisitor& fields) {
    fields("effectColor", mEffectColor);
    fields("effectDistance", mEffectDistance);
}

} // namespace vantor::engine
