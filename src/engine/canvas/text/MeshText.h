#pragma once

#include "engine/canvas/text/Text.h"

namespace vantor::engine {

/// Which of a gradient's colours count.
enum class GradientMode {
    /// The top left one alone.
    Single,
    /// The two upper ones, from left to right.
    Horizontal,
    /// The two left ones, from top to bottom.
    Vertical,
    FourCorners,
};

struct ColorGradient {
    GradientMode mode = GradientMode::FourCorners;
    Color topLeft = kWhite;
    Color topRight = kWhite;
    Color bottomLeft = kWhite;
    Color bottomRight = kWhite;

    bool operator==(const ColorGradient&) const = default;
    void ListFields(FieldVisitor& fields);
};

/// A text whose glyphs are each multiplied by a gradient between their corners.
class MeshText : public Text {
public:
    void SetColorGradientPreset(const ColorGradient& preset) { SetMeshField(mPreset, preset); }

    void ListFields(FieldVisitor& fields) override;

protected:
    void BuildMesh(CanvasMesh& mesh) override;

private:
    ColorGradient mPreset;
};

} // namespace vantor::engine
