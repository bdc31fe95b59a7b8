/*
 * Turns rows of text into columns by moving each laid-out glyph as a whole to its mirrored place.
 */
#include "ui/text/VirticalText.h"

namespace vantor {

void VirticalText::BuildMesh(engine::CanvasMesh& mesh) {
    Text::BuildMesh(mesh);
    const auto quads = GetLayout().GetQuads();
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        // The whole quad shifts by one offset, which keeps the glyph upright: with its centre at
        // (10, -20) the offset is (10, 10), so the centre lands on (20, -10) and a corner at (8,
        // -18) on (18, -8).
        const Vec2 center = quads[i / 4].area.Center();
        mesh.vertices[i].position += Vec3(Vec2(-center.y, -center.x) - center, 0);
    }
}

} // namespace vantor
