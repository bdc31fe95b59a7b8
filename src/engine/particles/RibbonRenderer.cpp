/*
 * Builds a flat strip that faces the camera through the points that a subclass supplies: two
 * vertices at each point and two triangles between neighbouring points. Width, colour and the
 * first texture coordinate follow the share of the length covered so far, not the index.
 */
#include "engine/particles/RibbonRenderer.h"

#include "base/Math.h"
#include "engine/render/Camera.h"
#include "engine/world/FieldVisitor.h"

namespace vantor::engine {

Bounds RibbonRenderer::GetBounds() const {
    const int count = GetPositionCount();
    Bounds bounds{count > 0 ? GetWorldPoint(0) : GetTransform().GetPosition(), {}};
    for (int index = 1; index < count; ++index)
        bounds.Encapsulate({GetWorldPoint(index), {}});
    // The strip may turn any way, so half of its greatest width is added on every axis.
    bounds.extents += std::max(std::abs(StartWidth), std::abs(EndWidth)) / 2;
    return bounds;
}

void RibbonRenderer::BuildMesh(const Camera& camera, Mesh& mesh) const {
    const int count = GetPositionCount();
    float length = 0;
    for (int index = 1; index < count; ++index)
        length += glm::distance(GetWorldPoint(index - 1), GetWorldPoint(index));
    // Ends here for fewer than two points or when all coincide, as `share` divides by the length.
    // The negation also catches a length that is not a number.
    if (!(length > 0))
        return;

    const Transform& eye = camera.GetTransform();
    float covered = 0;
    Vec3 side;
    for (int index = 0; index < count; ++index) {
        const Vec3 before = GetWorldPoint(std::max(index - 1, 0)), point = GetWorldPoint(index);
        // The sum of both directions points midway between them, so the strip bends evenly at a
        // corner.
        const Vec3 along =
            Normalized(point - before) + Normalized(GetWorldPoint(std::min(index + 1, count - 1)) - point);
        // Lines of sight are parallel in an orthographic view, but otherwise start at the eye.
        const Vec3 sight = camera.IsOrthographic() ? eye.GetForward() : point - eye.GetPosition();
        // Where the strip doubles back or points at the eye, it keeps the side it had.
        if (const Vec3 across = UnitCross(sight, along); across != Vec3())
            side = across;

        covered += glm::distance(before, point);
        const float share = covered / length;
        const Vec3 half = side * Lerp(StartWidth, EndWidth, share) / 2.0f;
        const Color32 color = ToColor32(Lerp(StartColor, EndColor, share));
        mesh.EditVertices().push_back({point - half, {share, 0}, color});
        mesh.EditVertices().push_back({point + half, {share, 1}, color});
        // Point 1 has vertices 2 and 3 and gives the triangles 0 1 3 and 3 2 0. Counting from 0
        // needs a mesh that was empty.
        if (const VertexIndex at = 2 * index; index > 0)
            mesh.EditIndices().insert(mesh.GetIndices().end(), {at - 2, at - 1, at + 1, at + 1, at, at - 2});
    }
}

void RibbonRenderer::ListFields(FieldVisitor& fields) {
    Renderer::ListFields(fields);
    fields("startWidth", StartWidth);
    fields("endWidth", EndWidth);
    fields("startColor", StartColor);
    fields("endColor", EndColor);
}

} // namespace vantor::engine
