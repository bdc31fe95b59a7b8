#pragma once

// Placing and sizing rectangles, the order of canvases, and the layout components. Lengths are units of the canvas.

#include "binding/Forward.h"

namespace vantor::engine {
class RectTransform;
class Transform;
} // namespace vantor::engine

namespace vantor {

namespace TransformExtensions {

// These three throw Error for a transform that is no rectangle; the rest do nothing then.
void SetPivot(engine::Transform& self, float x, float y);
void SetPivotX(engine::Transform& self, float x);
void SetPivotY(engine::Transform& self, float y);

void SetUIPivot(engine::Transform& self, float x, float y);
void SetUIPosition(engine::Transform& self, float x, float y);
void GetUIPosition(engine::Transform& self, float& x, float& y);
void SetUIPosition3D(engine::Transform& self, float x, float y, float z);
void SetUIAnchorMin(engine::Transform& self, float x, float y);
void SetUIAnchorMax(engine::Transform& self, float x, float y);
/// Sets the size delta, but gets the actual size.
void SetUISize(engine::Transform& self, float x, float y);
void GetUISize(engine::Transform& self, float& width, float& height);

/// Acts on the object's canvas or, without one, on the renderers of its subtree.
void SetSortingOrder(engine::Transform& self, int order, bool includeInactive);
void SetSortingOrderOff(engine::Transform& self, int delta, bool includeInactive);
int GetParentCanvasSortingOrder(engine::Transform& self);

} // namespace TransformExtensions

void ExportLayoutOperations(binding::Exports& lua);

} // namespace vantor
