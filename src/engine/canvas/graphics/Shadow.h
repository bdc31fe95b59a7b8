#pragma once

#include "engine/canvas/graphics/MeshEffect.h"

namespace vantor::engine {

/// Draws a copy of its graphic behind it, moved and in one colour. The copy fades with the graphic.
class Shadow : public MeshEffect {
public:
    const Color& GetEffectColor() const { return mEffectColor; }
    void SetEffectColor(const Color& color);
    Vec2 GetEffectDistance() const { return mEffectDistance; }
    void SetEffectDistance(Vec2 distance);

    void ModifyMesh(CanvasMesh& mesh) override;
    void ListFields(FieldVisitor& fields) override;

protected:
    /// One copy for each direction, which multiplies the distance. The graphic's own vertices keep their numbers.
    void AddCopies(CanvasMesh& mesh, std::span<const Vec2> directions) const;

private:
    Color mEffectColor{0, 0, 0, 0.5f};
    Vec2 mEffectDistance{1, -1};
};

/// A shadow towards all four corners.
class Outline final : public Shadow {
public:
    void ModifyMesh(CanvasMesh& mesh) override;
};

} // namespace vantor::engine
