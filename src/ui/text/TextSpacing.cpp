/*
 * Shifts the vertices of a finished text mesh sideways, so that the gaps between characters widen
 * by a fixed amount. The mesh pass reads the layout of the Text component on the same object to
 * learn which line each quad is in, and relies on the mesh still holding four vertices for each
 * layout quad, in layout order. Changing the spacing only marks the graphic dirty; vertices move
 * when the mesh is next built.
 */
#include "ui/text/TextSpacing.h"

#include "base/Log.h"
#include "engine/canvas/text/Text.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/SceneObject.h"

namespace vantor {

void TextSpacing::SetTextSpacing(float spacing) {
    mTextSpacing = spacing;
    SetGraphicDirty();
}

void TextSpacing::ModifyMesh(engine::CanvasMesh& mesh) {
    if (mesh.vertices.empty())
        return;
    // Comes after the test for an empty mesh, so an object with nothing to draw logs no error.
    const engine::Text* text = GetComponent<engine::Text>();
    if (!text)
        return Log::Error("Missing Text component");

    const auto quads = text->GetLayout().GetQuads();
    const auto lines = text->GetLayout().GetLines();
    const float leadingShare = engine::GetLeadingShare(text->GetAlignment()).x;
    // The smaller of the two counts bounds the loop: vertices beyond the layout's quads stay where
    // they are, and quads without vertices are not looked up.
    for (std::size_t i = 0; i < std::min(quads.size() * 4, mesh.vertices.size()); ++i) {
        const std::size_t quad = i / 4;
        const auto line = static_cast<std::size_t>(quads[quad].line);
        const std::size_t first = lines[line].firstQuad;
        // A line ends just before the next one's first quad, and the last line ends with the last
        // quad.
        const std::size_t last = (line + 1 < lines.size() ? lines[line + 1].firstQuad : quads.size()) - 1;
        // Counts steps from the line's fixed point. With quads 5 to 8, a share of 0.5 and spacing
        // 2, quad 5 has 0 - 3 * 0.5 = -1.5 steps and moves by -3, while quad 8 moves by +3. With a
        // share of 0 the first quad stays put.
        const float steps = static_cast<float>(quad - first) - static_cast<float>(last - first) * leadingShare;
        mesh.vertices[i].position.x += mTextSpacing * steps;
    }
}

void TextSpacing::ListFields(engine::FieldVisitor& fields) {
    fields("_textSpacing", mTextSpacing);
}

} // namespace vantor
