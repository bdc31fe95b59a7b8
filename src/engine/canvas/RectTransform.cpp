/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle around the pivot and a
 * local position. The setters store their fields and end in Place, which reads the parent's
 * rectangle and passes a changed one on to child rectangles, the layout queue and running widgets.
 * When the local position is set from outside, or a new parent must not move the object, the
 * fields are worked back from the result instead. Hit tests turn a screen point into a ray and
 * meet it with the rectangle's plane in local space.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/Widget.h"
#include "engine/canvas/layout/LayoutQueue.h"
#include "engine/render/Camera.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/Guarded.h"
#include "engine/world/SceneObject.h"

namespace vantor::engine {

Ray GetScreenRay(Vec2 screenPoint, const Camera* camera) {
    // Intersect drops planes behind the ray's origin, so the origin has to lie far out along z.
    const float behindEverything = -10000;
    return camera ? camera->ScreenPointToRay(screenPoint) : Ray{Vec3(screenPoint, behindEverything)};
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    mAnchorMin = min;
    mAnchorMax = max;
    Place();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    mAnchoredPosition = position;
    Place();
}

void RectTransform::SetAnchoredPosition3D(const Vec3& position) {
    // Place keeps the z that it finds, so the new one is stored first; x and y follow from the
    // anchored position.
    StoreLocalPosition({Vec2(GetLocalPosition()), position.z});
    SetAnchoredPosition(position);
}

void RectTransform::SetSizeDelta(Vec2 size) {
    mSizeDelta = size;
    Place();
}

void RectTransform::SetPivot(Vec2 pivot) {
    mPivot = pivot;
    Place();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    mSizeDelta = max - min;
    // Offsets of 10 and 110 with a pivot of 0.5 give a size delta of 100 and an anchored position
    // of 60.
    SetAnchoredPosition(min + mSizeDelta * mPivot);
}

void RectTransform::Stretch() {
    mAnchoredPosition = mSizeDelta = {};
    SetAnchors(Vec2(0), Vec2(1));
}

void RectTransform::SetSize(Axis axis, float size) {
    // Takes off what the anchors already give: for a size of 300 in a parent of 400 with anchors
    // at 0.25 and 0.75, the delta is 300 - 200 = 100.
    mSizeDelta[axis] = size - GetParentArea().Size()[axis] * (mAnchorMax - mAnchorMin)[axis];
    Place();
}

void RectTransform::SetInsetAndSize(Axis axis, float inset, float size) {
    // The other axis keeps its size and its place until its own turn.
    const Vec2 corner(0, 1);
    // Once the anchors coincide, the size delta is the whole size. The old anchor point must be
    // added before the anchors change and the new one taken off after, or the other axis would
    // jump.
    mSizeDelta = GetSize();
    mAnchoredPosition += GetAnchorPoint();
    mAnchorMin = mAnchorMax = corner;
    mAnchoredPosition -= GetAnchorPoint();

    mSizeDelta[axis] = size;
    // Y grows upwards from the top edge, hence the signs: an inset of 10, a size of 30 and a pivot
    // of 0.5 give 25 along x and -25 along y.
    mAnchoredPosition[axis] = axis == kAxisX ? inset + size * mPivot.x : -inset - size * (1 - mPivot.y);
    Place();
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    const Vec2 min = mRect.Min(), max = mRect.Max();
    return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
            TransformPoint({max.x, min.y, 0})};
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint, const Camera* camera) const {
    return Intersect(GetScreenRay(screenPoint, camera));
}

std::optional<Vec2> RectTransform::Intersect(const Ray& ray) const {
    // Solves origin + x * right + y * up = a point of the ray, which needs no inverse and so no scale along z.
    const Mat4& toWorld = GetLocalToWorld();
    const Vec3 right(toWorld[0]), up(toWorld[1]), offset = ray.origin - Vec3(toWorld[3]);
    const Vec3 normal = glm::cross(right, up);
    const float facing = glm::dot(normal, ray.direction);
    // Zero means that the ray runs along the plane or that the rectangle is flattened, and must be
    // ruled out before dividing. The way along the ray is minus the quotient, so a positive one
    // lies behind the origin.
    if (facing == 0 || glm::dot(normal, offset) / facing > 0)
        return std::nullopt;
    // Cramer's rule: with right (2, 0, 0), up (0, 2, 0), direction (0, 0, 1) and offset (30, 40,
    // -5), facing is 4 and the result is (60, 80) / 4 = (15, 20).
    return Vec2(glm::dot(glm::cross(offset, up), ray.direction), glm::dot(glm::cross(right, offset), ray.direction)) /
           facing;
}

bool RectTransform::IsHitBy(const Ray& ray) const {
    const std::optional<Vec2> point = Intersect(ray);
    return point && mRect.Contains(*point);
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint, const Camera* camera) const {
    return IsHitBy(GetScreenRay(screenPoint, camera));
}

void RectTransform::ListFields(FieldVisitor& fields) {
    mAuthored = true;
    Transform::ListFields(fields);
    fields("anchorMin", mAnchorMin);
    fields("anchorMax", mAnchorMax);
    fields("anchoredPosition", mAnchoredPosition);
    fields("sizeDelta", mSizeDelta);
    fields("pivot", mPivot);
}

void RectTransform::OnFieldsSet() {
    Transform::OnFieldsSet();
    Place();
}

void RectTransform::OnAttach() {
    if (!mAuthored)
        mAnchoredPosition = GetLocalPosition();
    Place();
}

void RectTransform::OnEnable() {
    LayoutQueue::Add(*this);
}

void RectTransform::OnDisable() {
    LayoutQueue::Add(*this);
}

void RectTransform::OnLocalPositionSet() {
    // Inverts the sum in Place. The rectangle is relative to the pivot, so a move leaves it as it
    // is and Place need not run.
    mAnchoredPosition = Vec2(GetLocalPosition()) - GetAnchorPoint();
}

void RectTransform::OnReparented(bool keptWorld) {
    if (keptWorld) {
        // mRect still has the size from under the old parent. At a width of 200, anchors 0 and 1
        // under a new parent of 500 need a delta of -300 to keep it.
        mSizeDelta = GetSize() - GetParentArea().Size() * (mAnchorMax - mAnchorMin);
        OnLocalPositionSet();
    }
    Place();
}

Rect RectTransform::GetParentArea() const {
    const RectTransform* parent = GetParentRect();
    return parent ? parent->mRect : Rect();
}

Vec2 RectTransform::GetAnchorPoint() const {
    const Rect area = GetParentArea();
    return area.Min() + area.Size() * (mAnchorMin + (mAnchorMax - mAnchorMin) * mPivot);
}

void RectTransform::Place() {
    if (const Vec3 position(GetAnchorPoint() + mAnchoredPosition, GetLocalPosition().z); position != GetLocalPosition())
        StoreLocalPosition(position);

    const Vec2 size = GetParentArea().Size() * (mAnchorMax - mAnchorMin) + mSizeDelta;
    const Rect rect{-size.x * mPivot.x, -size.y * mPivot.y, size.x, size.y};
    // Children depend on this rectangle and not on the position, so a mere move ends here. The new
    // value is stored before they read it.
    if (std::exchange(mRect, rect) == rect)
        return;

    LayoutQueue::Add(*this);
    // By index, since a widget that is told may change the hierarchy.
    for (std::size_t i = 0; i < GetChildren().size(); ++i)
        if (RectTransform* child = Cast<RectTransform>(GetChildren()[i]))
            child->Place();
    GetSceneObject().ForEachComponent<Widget>([](Widget& widget) {
        if (widget.IsRunning())
            Guarded(widget, [&] { widget.OnRectChanged(); });
    });
}

} // namespace vantor::engine
