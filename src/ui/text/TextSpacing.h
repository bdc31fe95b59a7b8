#pragma once

#include "engine/canvas/graphics/MeshEffect.h"

namespace vantor {

/// Adds room between the characters of its object's text. Each line grows away from where it is aligned, and the
/// characters of tags count too. It must come before an outline or a gradient, which renumber the quads.
class TextSpacing final : public engine::MeshEffect {
public:
    float GetTextSpacing() const { return mTextSpacing; }
    void SetTextSpacing(float spacing);

    void ModifyMesh(engine::CanvasMesh& mesh) override;
    void ListFields(engine::FieldVisitor& fields) override;

private:
    float mTextSpacing = 1;
};

} // namespace vantor
