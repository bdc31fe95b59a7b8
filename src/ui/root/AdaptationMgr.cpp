/*
 * Compares the canvas with the design size to choose how the canvas scales, then uses the stored
 * canvas size to place and stretch rectangles. initUICanvasWH has to run first, since the other
 * methods read the size it stores.
 */
#include "ui/root/AdaptationMgr.h"

#include "base/Log.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/world/SceneObject.h"

namespace vantor {

using engine::RectTransform;

void AdaptationMgr::initUICanvasWH(RectTransform& canvas, float designWidth, float designHeight) {
    mPanelSize = {designWidth, designHeight};
    mCanvasSize = canvas.GetSize();
    setMatchWidthOrHeight(canvas);
    Log::Info("====== canvas_width={0},canvas_height={1},panelWidth={2},panelHeight={3}", mCanvasSize.x, mCanvasSize.y,
              mPanelSize.x, mPanelSize.y);
}

void AdaptationMgr::setMatchWidthOrHeight(RectTransform& canvas) const {
    // Compares the proportions without dividing. A canvas of 1600 x 750 against 1334 x 750 gives
    // 1200000 >= 1000500, so the height is matched; equal proportions count as wide.
    const bool isWide = mCanvasSize.x > 0 && mCanvasSize.x * mPanelSize.y >= mPanelSize.x * mCanvasSize.y;
    if (auto* scaler = canvas.GetComponent<engine::CanvasScaler>())
        scaler->SetMatchWidthOrHeight(isWide ? 1 : 0);
}

void AdaptationMgr::setAdaptationByType(AdaptationType type, RectTransform& node, const RectTransform* parent,
                                        Vec2 offset, Vec2 size) const {
    if (type == AdaptationType::AllScreenSize)
        return setAllScreenSize(node);
    if (type < AdaptationType::UpperLeft || type > AdaptationType::LowerRight)
        return;

    size = {size.x > 0 ? size.x : node.GetSize().x, size.y > 0 ? size.y : node.GetSize().y};
    const Vec2 spare = (parent ? parent->GetSize() : mCanvasSize) - size;
    // From the upper left corner to the pivot: a 100 x 40 node with a centred pivot gives (50,
    // -20).
    const Vec2 inCorner = size * (node.GetPivot() - Vec2(0, 1));
    // The types run down each column in turn.
    const int index = static_cast<int>(type) - static_cast<int>(AdaptationType::UpperLeft);
    // LowerCenter has index 5, so column 1 and row 2: half of the spare width to the right and all
    // of the spare height down.
    node.SetAnchoredPosition(inCorner + offset + spare * Vec2(index / 3, -(index % 3)) * 0.5f);
}

void AdaptationMgr::setAllScreenSize(RectTransform& node) const {
    const Vec2 upperLeft(0, 1);
    node.SetAnchors(upperLeft, upperLeft);
    node.SetPivot(upperLeft);
    node.SetAnchoredPosition({});
    node.SetSizeDelta(mCanvasSize);
}

void AdaptationMgr::bgAspectScreen(RectTransform& background, bool resetPosition) const {
    const Vec2 ratio = mCanvasSize / mPanelSize;
    // The larger ratio covers both directions: a canvas of 1334 x 1000 has ratios 1 and 1.33, so
    // the size is about 1779 x 1000.
    const Vec2 size = mPanelSize * std::max(ratio.x, ratio.y);
    background.SetSizeDelta(size);
    if (resetPosition)
        background.SetLocalPosition({size.x / 2, -size.y / 2, background.GetLocalPosition().z});
}

} // namespace vantor
