#pragma once

#include "engine/canvas/Widget.h"

namespace vantor::engine {

/// Scales the root canvas on its object with the screen, so that an interface designed for one size fits any.
class CanvasScaler : public Widget {
public:
    Vec2 GetReferenceResolution() const { return mReferenceResolution; }
    void SetReferenceResolution(Vec2 size);

    /// 0 keeps the canvas as wide as the reference, 1 keeps it as high; values between compromise.
    float GetMatchWidthOrHeight() const { return mMatch; }
    void SetMatchWidthOrHeight(float match);

    /// Pixels for each unit of the canvas.
    float ComputeScale(Vec2 screenSize) const;

    void ListFields(FieldVisitor& fields) override;

private:
    void OnEnable() override { FitCanvas(); }

    void FitCanvas();

    Vec2 mReferenceResolution{1334, 750};
    float mMatch = 0;
};

} // namespace vantor::engine
