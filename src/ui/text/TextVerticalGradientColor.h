#pragma once

#include "engine/canvas/graphics/MeshEffect.h"

namespace vantor {

/// Colours every glyph of its object's text from top to bottom in three stops, by splitting it at mid-height.
class TextVerticalGradientColor final : public engine::MeshEffect {
public:
    void SetMutilColor(const Color& top, const Color& center, const Color& bottom);
    /// Whether the stops multiply the text's colours instead of replacing them.
    bool GetMultiplyTextColor() const { return mMultiplyTextColor; }
    void SetMultiplyTextColor(bool multiply);

    /// Divides by 256, so white times white is 254.
    static Color32 Multiply(Color32 a, Color32 b);

    void ModifyMesh(engine::CanvasMesh& mesh) override;
    void ListFields(engine::FieldVisitor& fields) override;

private:
    engine::CanvasVertex Colored(engine::CanvasVertex vertex, Color32 stop) const;

    Color mColorTop = kWhite;
    Color mColorCenter{0.5f, 0.5f, 0.5f, 1};
    Color mColorBottom = kBlack;
    bool mMultiplyTextColor = false;
};

} // namespace vantor
