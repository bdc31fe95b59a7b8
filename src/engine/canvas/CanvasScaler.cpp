/*
 * Computes how many pixels a canvas unit covers from the screen size and a reference size. Its
 * setters have the canvas on the same object refit at once, and that canvas calls back into
 * `ComputeScale`.
 */
#include "engine/canvas/CanvasScaler.h"

#include "engine/canvas/Canvas.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/SceneObject.h"

namespace vantor::engine {

void CanvasScaler::SetReferenceResolution(Vec2 size) {
    mReferenceResolution = size;
    FitCanvas();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    mMatch = match;
    FitCanvas();
}

float CanvasScaler::ComputeScale(Vec2 screenSize) const {
    // Blended as logarithms, so that twice as wide and half as high cancel out.
    const Vec2 ratio = screenSize / glm::max(mReferenceResolution, Vec2(1));
    const float match = Clamp01(mMatch);
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

void CanvasScaler::ListFields(FieldVisitor& fields) {
    fields("referenceResolution", mReferenceResolution);
    fields("matchWidthOrHeight", mMatch);
}

void CanvasScaler::FitCanvas() {
    if (Canvas* canvas = GetComponent<Canvas>())
        canvas->FitScreen();
}

} // namespace vantor::engine
