#pragma once

#include "base/Math.h"
#include "core/Singleton.h"

namespace vantor {

namespace engine {
class RectTransform;
}

enum class AdaptationType {
    UpperLeft = 1,
    MiddleLeft,
    LowerLeft,
    UpperCenter,
    MiddleCenter,
    LowerCenter,
    UpperRight,
    MiddleRight,
    LowerRight,
    /// Covers the canvas.
    AllScreenSize,
};

/// Remembers the size that the root canvas had when it was last fitted, and places rectangles against it.
class AdaptationMgr : public Singleton<AdaptationMgr> {
public:
    /// Takes the canvas's size, and has its scaler keep all of the design size on the screen.
    void initUICanvasWH(engine::RectTransform& canvas, float designWidth, float designHeight);
    Vec2 GetCanvasSize() const { return mCanvasSize; }

    /// Aligns a node that is anchored to its parent's upper left corner, and then moves it by `offset`. Without a
    /// `parent` it is aligned to the canvas; a `size` of zero or less stands for the node's own.
    void setAdaptationByType(AdaptationType type, engine::RectTransform& node, const engine::RectTransform* parent,
                             Vec2 offset = {}, Vec2 size = {}) const;

    /// Gives a background the design's proportions and makes it cover the canvas.
    void bgAspectScreen(engine::RectTransform& background, bool resetPosition) const;

private:
    void setMatchWidthOrHeight(engine::RectTransform& canvas) const;
    void setAllScreenSize(engine::RectTransform& node) const;

    Vec2 mCanvasSize;
    Vec2 mPanelSize{1334, 750};
};

} // namespace vantor
