/*
 * Tints the mesh that Text builds, multiplying each vertex by the gradient's colour for its
 * corner.
 */
#include "engine/canvas/text/MeshText.h"

#include "engine/world/FieldVisitor.h"

namespace vantor::engine {
namespace {

/// In the order of a glyph's vertices.
std::array<Color, 4> GetCornerColors(const ColorGradient& g) {
    // The corners run top left, top right, bottom right, bottom left, so Horizontal repeats the
    // left colour at the end and Vertical the lower one.
    switch (g.mode) {
    case GradientMode::Single: return {g.topLeft, g.topLeft, g.topLeft, g.topLeft};
    case GradientMode::Horizontal: return {g.topLeft, g.topRight, g.topRight, g.topLeft};
    case GradientMode::Vertical: return {g.topLeft, g.topLeft, g.bottomLeft, g.bottomLeft};
    default: return {g.topLeft, g.topRight, g.bottomRight, g.bottomLeft};
    }
}

} // namespace

void ColorGradient::ListFields(FieldVisitor& fields) {
    fields("mode", mode);
    fields("topLeft", topLeft);
    fields("topRight", topRight);
    fields("bottomLeft", bottomLeft);
    fields("bottomRight", bottomRight);
}

void MeshText::BuildMesh(CanvasMesh& mesh) {
    Text::BuildMesh(mesh);
    const std::array<Color, 4> corners = GetCornerColors(mPreset);
    // The remainder finds the corner because the mesh consists of quads of four vertices each:
    // vertex 6 is a bottom right. White leaves a colour as it was.
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
        mesh.vertices[i].color = ToColor32(ToColor(mesh.vertices[i].color) * corners[i % corners.size()]);
}

void MeshText::ListFields(FieldVisitor& fields) {
    Text::ListFields(fields);
    fields("colorGradientPreset", mPreset);
}

} // namespace vantor::engine
