#pragma once

#include "engine/canvas/text/Text.h"
#include "support/CanvasBuilder.h"

namespace vantor::test {

/// A text, or a widget derived from one, in the system's font.
template <class T = engine::Text>
T& AddText(engine::Transform& parent, const Rect& area, std::string_view content, int size = 20) {
    T& text = AddWidget<T>(parent, area, "text");
    text.SetFont(engine::Font::GetSystem());
    text.SetFontSize(size);
    text.SetText(content);
    return text;
}

/// The box around quad number `index` of a graphic's mesh, in the graphic's own space.
inline Rect QuadOf(const engine::Graphic& graphic, std::size_t index) {
    const std::vector<engine::CanvasVertex>& vertices = graphic.GetMesh().vertices;
    const Vec2 a = vertices.at(index * 4).position, b = vertices.at(index * 4 + 2).position;
    return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
}

inline std::size_t CountQuads(const engine::Graphic& graphic) {
    return graphic.GetMesh().vertices.size() / 4;
}

/// Where a point of the component's own space lies on the screen. Right only on an overlay canvas, whose world is the
/// screen.
inline Vec2 ToScreen(const engine::Component& space, Vec2 local) {
    return space.GetTransform().TransformPoint({local, 0});
}

inline std::string Repeated(std::string_view piece, std::size_t count) {
    std::string text;
    while (count-- > 0)
        text += piece;
    return text;
}

} // namespace vantor::test
