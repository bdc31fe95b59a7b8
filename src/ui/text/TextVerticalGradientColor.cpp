/*
 * Rebuilds a text mesh so that each glyph becomes an upper and a lower quad, coloured with three
 * stops that meet at mid-height. The mesh is first copied out as a stream of triangles, then
 * cleared and refilled from that copy. Every glyph leaves with eight vertices instead of four, so
 * quad numbers no longer match the text's layout afterwards. The setters only store values and
 * mark the graphic dirty, and the next mesh build applies them.
 */
#include "ui/text/TextVerticalGradientColor.h"

#include "base/Permanent.h"
#include "engine/world/FieldVisitor.h"

namespace vantor {

using engine::CanvasVertex;

void TextVerticalGradientColor::SetMutilColor(const Color& top, const Color& center, const Color& bottom) {
    mColorTop = top;
    mColorCenter = center;
    mColorBottom = bottom;
    SetGraphicDirty();
}

void TextVerticalGradientColor::SetMultiplyTextColor(bool multiply) {
    mMultiplyTextColor = multiply;
    SetGraphicDirty();
}

Color32 TextVerticalGradientColor::Multiply(Color32 a, Color32 b) {
    // The product is formed in int, as it would not fit eight bits, and the shift brings it back
    // into range: 200 * 128 = 25600 gives 100.
    const auto product = [](int x, int y) { return static_cast<std::uint8_t>(x * y >> 8); };
    return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

CanvasVertex TextVerticalGradientColor::Colored(CanvasVertex vertex, Color32 stop) const {
    // Replacing also takes the stop's alpha, so the text's own alpha then has no effect;
    // multiplying lets both count.
    vertex.color = mMultiplyTextColor ? Multiply(vertex.color, stop) : stop;
    return vertex;
}

void TextVerticalGradientColor::ModifyMesh(engine::CanvasMesh& mesh) {
    // Static, so its memory is kept from one build to the next. All instances share it, so one
    // pass has to end before another begins.
    static auto& stream = MakePermanent<std::vector<CanvasVertex>>();
    // The stream has to be taken before the mesh is cleared, since it is the only source for the
    // new quads.
    mesh.GetTriangleStream(stream);
    mesh.Clear();

    const Color32 top = ToColor32(mColorTop), center = ToColor32(mColorCenter), bottom = ToColor32(mColorBottom);
    // A glyph is six vertices of the stream: top left, top right, bottom right twice, bottom left, top left.
    for (std::size_t s = 0; s + 6 <= stream.size(); s += 6) {
        const CanvasVertex* glyph = &stream[s];
        // Mixing at 0.5 halves position and texture coordinates alike, so the two halves show the
        // same picture as the whole glyph. The colour is mixed too, which matters when the stops
        // multiply it.
        const CanvasVertex centerLeft = Colored(engine::Mix(glyph[0], glyph[4], 0.5f), center);
        const CanvasVertex centerRight = Colored(engine::Mix(glyph[1], glyph[2], 0.5f), center);
        // Corners run top left, top right, bottom right, bottom left. Both halves use the same two
        // centre vertices, so no seam shows between them.
        const CanvasVertex upperHalf[] = {Colored(glyph[0], top), Colored(glyph[1], top), centerRight, centerLeft};
        const CanvasVertex lowerHalf[] = {centerLeft, centerRight, Colored(glyph[3], bottom),
                                          Colored(glyph[4], bottom)};
        mesh.AddQuad(upperHalf);
        mesh.AddQuad(lowerHalf);
    }
}

void TextVerticalGradientColor::ListFields(engine::FieldVisitor& fields) {
    fields("colorTop", mColorTop);
    fields("colorCenter", mColorCenter);
    fields("colorBottom", mColorBottom);
    fields("MultiplyTextColor", mMultiplyTextColor);
}

} // namespace vantor
