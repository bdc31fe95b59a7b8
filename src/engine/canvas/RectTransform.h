#pragma once

#include "base/Geometry.h"
#include "engine/world/Transform.h"

#include <array>
#include <optional>

namespace vantor::engine {

class Camera;

/// Indexes a Vec2.
enum Axis { kAxisX, kAxisY };

/// The ray through a screen point. Without a camera the world is taken to be in screen pixels, as it is for an overlay
/// canvas.
Ray GetScreenRay(Vec2 screenPoint, const Camera* camera);

/// A transform that is also a rectangle, placed against its parent's rectangle. Adding one replaces the object's
/// plain transform.
///
/// The anchors are two corners, as fractions of the parent's rectangle. The size is that of the anchors' box plus the
/// size delta; the pivot, a fraction of the rectangle and its local origin, stands at the anchored position from the
/// same fraction of that box. A parent that is no rectangle counts as a point.
class RectTransform final : public Transform {
public:
    Vec2 GetAnchorMin() const { return mAnchorMin; }
    Vec2 GetAnchorMax() const { return mAnchorMax; }
    Vec2 GetAnchoredPosition() const { return mAnchoredPosition; }
    Vec2 GetSizeDelta() const { return mSizeDelta; }
    Vec2 GetPivot() const { return mPivot; }
    void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, mAnchorMax); }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(mAnchorMin, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 size);
    void SetPivot(Vec2 pivot);

    /// Sets the anchored position and the local z.
    void SetAnchoredPosition3D(const Vec3& position);

    /// The lower left corner from the lower left anchor, and the upper right corner from the upper right anchor.
    Vec2 GetOffsetMin() const { return mAnchoredPosition - mSizeDelta * mPivot; }
    Vec2 GetOffsetMax() const { return mAnchoredPosition + mSizeDelta * (1.0f - mPivot); }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, GetOffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(GetOffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);

    /// Covers the parent from now on.
    void Stretch();

    /// In local space; always up to date. The size may be negative.
    const Rect& GetRect() const { return mRect; }
    Vec2 GetSize() const { return mRect.Size(); }
    /// Gives it this actual size, whatever the anchors.
    void SetSize(Axis axis, float size);
    /// Anchors it to the parent's upper left corner, with its left or upper edge `inset` away. For layouts.
    void SetInsetAndSize(Axis axis, float inset, float size);

    /// Null if the parent is no rectangle.
    RectTransform* GetParentRect() const { return Cast<RectTransform>(GetParent()); }

    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> GetWorldCorners() const;

    /// Where the ray meets the rectangle's plane, in local space; nothing if it misses the plane.
    std::optional<Vec2> Intersect(const Ray& ray) const;
    /// Whether the ray meets the plane inside the rectangle.
    bool IsHitBy(const Ray& ray) const;
    /// The same for GetScreenRay.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint, const Camera* camera) const;
    bool ContainsScreenPoint(Vec2 screenPoint, const Camera* camera) const;

    void ListFields(FieldVisitor& fields) override;
    void OnFieldsSet() override;

private:
    friend class LayoutQueue;

    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLocalPositionSet() override;
    void OnReparented(bool keptWorld) override;

    Rect GetParentArea() const;
    /// The local position that an anchored position of zero stands for.
    Vec2 GetAnchorPoint() const;
    /// Works out the rectangle and the local position, for the descendants too, and tells the widgets.
    void Place();

    Vec2 mAnchorMin{0.5f};
    Vec2 mAnchorMax{0.5f};
    Vec2 mAnchoredPosition;
    Vec2 mSizeDelta{100};
    Vec2 mPivot{0.5f};
    Rect mRect;
    /// It comes from content or from a copy, so its anchored position holds over the local one.
    bool mAuthored = false;
    /// Whether LayoutQueue holds it as the root of a layout to work out.
    bool mLayoutQueued = false;
};

} // namespace vantor::engine
