/*
 * Gives scripts and C++ code the placing and sizing of rectangles, the sorting orders of canvases
 * and renderers, and the settings of layout components. The positional functions share
 * PointInParent, which measures where a point of a rectangle lies from a point of its parent;
 * setters measure first and then shift by the difference. Functions on a plain Transform either
 * demand a rectangle through RequireRect or pass through Forward, which does nothing without one.
 * No state is kept here: everything is read from and written to the components.
 */
#include "facade/ui/LayoutOperations.h"

#include "base/Error.h"
#include "base/Log.h"
#include "binding/Exports.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/layout/GridLayoutGroup.h"
#include "engine/canvas/layout/LinearLayoutGroup.h"
#include "facade/Forwarding.h"
#include "ui/layout/ChildFillRect.h"
#include "ui/layout/UIRectMaskController.h"
#include "ui/layout/UIScenePoser.h"

namespace vantor {

using namespace engine;

namespace TransformExtensions {
namespace {

// For callers that must not fail quietly. The cast looks at the transform itself and not at its
// children, and the error carries the object's name so that a script can find it.
RectTransform& RequireRect(Transform& self) {
    auto* rect = Cast<RectTransform>(&self);
    if (!rect)
        throw Error("'{}' has no RectTransform", self.GetName());
    return *rect;
}

/// From the parent's point at `parentPivot` to the rectangle's point at `pivot`; zero without a parent rectangle.
Vec2 PointInParent(const RectTransform& self, Vec2 pivot, Vec2 parentPivot) {
    const RectTransform* parent = self.GetParentRect();
    if (!parent)
        return {};
    // Three steps are added: from the parent's point to the lower left anchor, from there to the
    // rectangle's lower left corner, and from the corner to the point at `pivot`. Example: parent
    // 200 by 100, parentPivot (0, 0), both anchors (0.5, 0.5), offset (-20, -10), size 40 by 20,
    // pivot (0.5, 0.5) gives (100, 50) + (-20, -10) + (20, 10) = (100, 50). The rectangle's
    // rotation and scale do not enter.
    return self.GetOffsetMin() + parent->GetSize() * (self.GetAnchorMin() - parentPivot) + self.GetSize() * pivot;
}

void GetRectTransformPos(RectTransform& self, float pivotX, float pivotY, float parentPivotX, float parentPivotY,
                         float& x, float& y) {
    Unpack(PointInParent(self, {pivotX, pivotY}, {parentPivotX, parentPivotY}), x, y);
}

// The short form of GetRectTransformPos, with both pivots filled in. The parent is tested here
// because its pivot is read before PointInParent could make its own test; without one the result
// is 0, 0.
void GetPivotPos(RectTransform& self, float& x, float& y) {
    const RectTransform* parent = self.GetParentRect();
    Unpack(parent ? PointInParent(self, self.GetPivot(), parent->GetPivot()) : Vec2(), x, y);
}

void SetRectTransformPos(RectTransform& self, float x, float y, float pivotX, float pivotY, float parentPivotX,
                         float parentPivotY) {
    // Measures with the same pivots that the target is given in, so the difference is exactly the
    // shift needed. If the point is at (100, 50) and (120, 50) is asked for, the anchored position
    // moves by (20, 0). Working by difference spares a separate formula for each setting of
    // anchors and pivot.
    const Vec2 current = PointInParent(self, {pivotX, pivotY}, {parentPivotX, parentPivotY});
    self.SetAnchoredPosition(self.GetAnchoredPosition() + (Vec2(x, y) - current));
}

void SetPivotPos(RectTransform& self, float x, float y) {
    // The parent's pivot is needed as the point to measure from, so without a parent rectangle
    // nothing is moved. The message says that there is no parent and that setting the position
    // failed.
    const RectTransform* parent = self.GetParentRect();
    if (!parent)
        return Log::Info("没有父节点，设置位置失败");
    SetRectTransformPos(self, x, y, self.GetPivot().x, self.GetPivot().y, parent->GetPivot().x, parent->GetPivot().y);
}

/// The point at the given fractions stays where it is.
void SetRectTransformSize(RectTransform& self, float width, float height, float pivotX, float pivotY) {
    // The growth is shared out between the two corners by the pivot. From width 100 to 140 with
    // pivotX 0.25, growth is 40: the left edge moves by -10 and the right by +30. The point was 25
    // from the old left edge and is 35 from the new one, so it has not moved. A smaller size gives
    // negative growth and works the same way.
    const Vec2 growth = Vec2(width, height) - self.GetSize(), pivot(pivotX, pivotY);
    // An unchanged size writes nothing to the rectangle.
    if (growth != Vec2())
        self.SetOffsets(self.GetOffsetMin() - growth * pivot, self.GetOffsetMax() + growth * (1.0f - pivot));
}

// The rectangle's own pivot is the fixed point.
void SetSizeAroundPivot(RectTransform& self, float width, float height) {
    SetRectTransformSize(self, width, height, self.GetPivot().x, self.GetPivot().y);
}

/// Gives each order that SetSortingOrder acts on the value that `change` makes of it.
template <class Change>
void ChangeSortingOrders(Transform& self, bool includeInactive, const Change& change) {
    // Generic because it is used for both Canvas and Renderer, which have the same pair of methods
    // but are handled as separate types.
    const auto apply = [&](auto& sorted) { sorted.SetSortingOrder(change(sorted.GetSortingOrder())); };
    // A canvas takes the change alone: the renderers below are then not visited and
    // includeInactive has no effect.
    if (Canvas* canvas = LookUp<Canvas>(self))
        apply(*canvas);
    else
        WithEach<Renderer>(self, includeInactive ? Search::All : Search::Active, apply);
}

// Supplies the script form with one argument, which leaves inactive renderers alone. C++ callers
// use SetSortingOrder and have to say which they want.
void SetActiveSortingOrder(Transform& self, int order) {
    SetSortingOrder(self, order, false);
}

// Replaces all four sides at once, so a caller who wants to change one must pass the others too.
// The braces are filled by position: left, right, top, bottom.
void SetPadding(Transform& self, int left, int right, int top, int bottom) {
    With<LayoutGroup>(self, [&](LayoutGroup& group) { group.Padding = {left, right, top, bottom}; });
}

// Takes whole numbers, unlike the spacing below. Vec2 is written out because a braced list does
// not allow an int variable to narrow to float.
void SetLayoutGridCellSize(Transform& self, int x, int y) {
    Forward<Transform, &GridLayoutGroup::SetCellSize>(self, Vec2(x, y));
}

void SetLayoutGridSpacing(Transform& self, float x, float y) {
    Forward<Transform, &GridLayoutGroup::SetSpacing>(self, {x, y});
}

} // namespace

// Throws for a transform that is no rectangle; SetUIPivot makes the same change but stays quiet
// then.
void SetPivot(Transform& self, float x, float y) {
    RequireRect(self).SetPivot({x, y});
}

// Reads y back and writes both parts, as the pivot is set as a whole. RequireRect runs while the
// arguments are made, so the error comes before anything is changed.
void SetPivotX(Transform& self, float x) {
    SetPivot(self, x, RequireRect(self).GetPivot().y);
}

void SetPivotY(Transform& self, float y) {
    SetPivot(self, RequireRect(self).GetPivot().x, y);
}

void SetUIPivot(Transform& self, float x, float y) {
    Forward<Transform, &RectTransform::SetPivot>(self, {x, y});
}

void SetUIPosition(Transform& self, float x, float y) {
    Forward<Transform, &RectTransform::SetAnchoredPosition>(self, {x, y});
}

// Returns the position through the references; scripts get it as two numbers.
void GetUIPosition(Transform& self, float& x, float& y) {
    Unpack(Forward<Transform, &RectTransform::GetAnchoredPosition>(self), x, y);
}

void SetUIPosition3D(Transform& self, float x, float y, float z) {
    Forward<Transform, &RectTransform::SetAnchoredPosition3D>(self, {x, y, z});
}

void SetUIAnchorMin(Transform& self, float x, float y) {
    Forward<Transform, &RectTransform::SetAnchorMin>(self, {x, y});
}

void SetUIAnchorMax(Transform& self, float x, float y) {
    Forward<Transform, &RectTransform::SetAnchorMax>(self, {x, y});
}

// Not the inverse of GetUISize, which reads the actual size. SetRectTransformSize is the one that
// takes an actual width and height.
void SetUISize(Transform& self, float x, float y) {
    Forward<Transform, &RectTransform::SetSizeDelta>(self, {x, y});
}

void GetUISize(Transform& self, float& width, float& height) {
    Unpack(Forward<Transform, &RectTransform::GetSize>(self), width, height);
}

// The old order is passed in but ignored, so each canvas or renderer reached ends with the same
// value.
void SetSortingOrder(Transform& self, int order, bool includeInactive) {
    ChangeSortingOrders(self, includeInactive, [&](int) { return order; });
}

// Shifts each order by the same amount, so renderers keep their distances: orders 1 and 3 with
// delta 10 become 11 and 13. The order is taken as a double, so the sum is formed without int
// overflow before TruncateToInt brings it back. Repeated calls add up.
void SetSortingOrderOff(Transform& self, int delta, bool includeInactive) {
    ChangeSortingOrders(self, includeInactive, [&](double order) { return TruncateToInt(order + delta); });
}

// Inactive objects count in the search. The result 0 stands both for no canvas and for a canvas
// whose order is 0, so the caller cannot tell them apart.
int GetParentCanvasSortingOrder(Transform& self) {
    const Canvas* canvas = self.GetSceneObject().GetComponentInParent<Canvas>(Search::All);
    return canvas ? canvas->GetSortingOrder() : 0;
}

} // namespace TransformExtensions

void ExportLayoutOperations(binding::Exports& lua) {
    using namespace TransformExtensions;

    // These functions take a RectTransform and so need no RequireRect. Each name has a short form
    // that fills in pivots and a long form that takes them, told apart by the number of arguments.
    lua.Extend<RectTransform>()
        .Method<&GetPivotPos, &GetRectTransformPos>("GetRectTransformPos")
        .Describe(
            "Where a point of the rectangle is in its parent, from a point of the parent; the pivots unless given.",
            "_, _ | pivotX, pivotY, parentPivotX, parentPivotY, _, _")
        .Method<&SetPivotPos, &SetRectTransformPos>("SetRectTransformPos")
        .Describe(
            "Moves the rectangle so that a point of it is at x, y from a point of its parent; the pivots unless given.",
            "x, y | x, y, pivotX, pivotY, parentPivotX, parentPivotY")
        .Method<&SetSizeAroundPivot, &SetRectTransformSize>("SetRectTransformSize")
        .Describe("Sizes the rectangle to width and height, growing about a point of it: its pivot unless given.",
                  "width, height | width, height, pivotX, pivotY");

    // Single-call settings are bound straight to the component's method through Forward; a
    // function of this file stands between where numbers must be gathered into a vector, a choice
    // made or an error thrown. For SetUiRectMask the method belongs to RendererClipper, so
    // UIRectMaskController is named separately as the component to look up or add.
    lua.Extend<Transform>()
        .Method<&SetPivot>("SetPivot")
        .Describe("Sets the rectangle's pivot, as parts from 0 to 1; an error for a transform that is no rectangle.",
                  "x, y")
        .Method<&SetPivotX>("SetPivotX")
        .Describe("Sets x of the rectangle's pivot; an error for a transform that is no rectangle.", "x")
        .Method<&SetPivotY>("SetPivotY")
        .Describe("Sets y of the rectangle's pivot; an error for a transform that is no rectangle.", "y")
        .Method<&SetUIPivot>("SetUIPivot")
        .Describe("Sets the rectangle's pivot; nothing for a transform that is no rectangle.", "x, y")
        .Method<&SetUIPosition>("SetUIPosition")
        .Describe("Sets the rectangle's anchored position.", "x, y")
        .Method<&GetUIPosition>("GetUIPosition")
        .Describe("The rectangle's anchored position, as two numbers.")
        .Method<&SetUIPosition3D>("SetUIPosition3D")
        .Describe("Sets the rectangle's anchored position and its local z.", "x, y, z")
        .Method<&SetUIAnchorMin>("SetUIAnchorMin")
        .Describe("Sets the rectangle's lower left anchor.", "x, y")
        .Method<&SetUIAnchorMax>("SetUIAnchorMax")
        .Describe("Sets the rectangle's upper right anchor.", "x, y")
        .Method<&SetUISize>("SetUISize")
        .Describe("Sets the rectangle's size delta.", "x, y")
        .Method<&GetUISize>("GetUISize")
        .Describe("The rectangle's actual width and height.")
        .Method<&SetActiveSortingOrder, &SetSortingOrder>("SetSortingOrder")
        .Describe(
            "Sets the order of the object's canvas, or else of the renderers below it, of inactive ones too if asked.",
            "order | order, includeInactive")
        .Method<&SetSortingOrderOff>("SetSortingOrderOff")
        .Describe("Adds to the order of the object's canvas, or else of the renderers below it.",
                  "delta, includeInactive")
        .Method<Forward<Transform, &Canvas::SetSortingLayer>>("SetSortingLayer")
        .Describe("Sets the sorting layer of the object's canvas.", "layer")
        .Method<&GetParentCanvasSortingOrder>("GetParentCanvasSortingOrder")
        .Describe("The order of the nearest canvas above the object.")
        .Method<Forward<Transform, &CanvasGroup::SetAlpha>>("SetCanvasGroupAlpha")
        .Describe("Sets the alpha of the object's canvas group, from 0 to 1.", "alpha")
        .Method<Forward<Transform, &Canvas::SetPlaneDistance>>("SetCanvasDistance")
        .Describe("Sets how far in front of its camera the object's canvas stands.", "distance")
        .Method<&SetPadding>("SetPadding")
        .Describe("Sets the padding of the object's layout group.", "left, right, top, bottom")
        .Method<&SetLayoutGridCellSize>("SetLayoutGridCellSize")
        .Describe("Sets the cell size of the object's grid layout.", "width, height")
        .Method<&SetLayoutGridSpacing>("SetLayoutGridSpacing")
        .Describe("Sets the gaps between cells of the object's grid layout.", "x, y")
        .Method<Forward<Transform, &GridLayoutGroup::SetConstraintCount>>("SetLayoutGridConstraintCount")
        .Describe("Sets the columns or rows that the object's grid fixes.", "count")
        .Method<Forward<Transform, &LinearLayoutGroup::SetSpacing>>("SetLayoutHOrVSpacing")
        .Describe("Sets the gap between children of the object's row or column layout.", "spacing")
        .Method<Forward<Transform, &UIScenePoser::SetPosition>>("SetUIScenePoserPos")
        .Describe("Sets the point of the world that the object's poser keeps the rectangle over.", "x, y, z")
        .Method<Forward<Transform, &UIScenePoser::SetEnable>>("SetUIScenePoserEnable")
        .Describe("Switches the object's poser on or off.", "enabled")
        .Method<Forward<Transform, &ChildFillRect::FillAllChild>>("RectFillAllChild")
        .Describe("Gives each child a square as wide as its diagonal, so that it may turn without touching another.")
        .Method<Forward<Transform, &RendererClipper::ChangeMaterialMask, Lookup::GetOrAdd, UIRectMaskController>>(
            "SetUiRectMask")
        .Describe("Clips the effects and models below the object to its rectangle, adding the clipper if needed.");
}

} // namespace vantor
