/*
 * Keeps each transform's local placement and derives its world placement on demand. A change marks
 * the subtree stale, and the next read refreshes the transform from its parent upwards. Marking
 * stops at a transform that is already stale, which is right only while everything below a stale
 * one is stale too. Changes to the hierarchy update the links on both sides first and call
 * components afterwards, so those see a consistent tree.
 */
#include "engine/world/Transform.h"

#include "base/Error.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/SceneObject.h"

namespace vantor::engine {
namespace {

// Scale 4 gives 0.25; a scale of about 0 gives 0 rather than infinity, which would spoil the
// matrix built from it.
Vec3 Reciprocal(const Vec3& scale) {
    const auto invert = [](float value) { return std::abs(value) > 1e-20f ? 1 / value : 0.0f; };
    return {invert(scale.x), invert(scale.y), invert(scale.z)};
}

/// The scale of `placement` along the axes of `rotation`; exact only without shear.
Vec3 ScaleAlong(const Quat& rotation, const Mat4& placement) {
    // With the rotation taken off, a placement without shear leaves only the scale, on the
    // diagonal: 2, 3, 4 for a scale of (2, 3, 4). Mirroring keeps its minus sign.
    const glm::mat3 unrotated = glm::mat3_cast(glm::conjugate(rotation)) * glm::mat3(placement);
    return {unrotated[0][0], unrotated[1][1], unrotated[2][2]};
}

} // namespace

void Transform::SetLocalRotation(const Quat& rotation) {
    // Other methods use the conjugate as the inverse, which holds only for unit quaternions.
    mLocalRotation = glm::normalize(rotation);
    MarkStale();
}

void Transform::SetLocalScale(const Vec3& scale) {
    mLocalScale = scale;
    MarkStale();
}

void Transform::StoreLocalPosition(const Vec3& position) {
    mLocalPosition = position;
    MarkStale();
}

Quat Transform::GetRotation() const {
    if (mStale)
        Refresh();
    return mRotation;
}

Vec3 Transform::GetWorldScale() const {
    return ScaleAlong(GetRotation(), GetLocalToWorld());
}

void Transform::SetPosition(const Vec3& position) {
    SetLocalPosition(mParent ? mParent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    // World rotation is parent times local, so the parent's is undone from the left: under a
    // parent turned 90 degrees, a wanted 120 about the same axis becomes a local 30.
    SetLocalRotation(mParent ? glm::conjugate(mParent->GetRotation()) * rotation : rotation);
}

void Transform::LookAt(const Vec3& worldPoint, const Vec3& up) {
    if (const Vec3 direction = Normalized(worldPoint - GetPosition()); direction != Vec3())
        SetRotation(LookRotation(direction, up));
}

// Undoes position, rotation and scale in that order, after the parent's inverse. At position 10
// with scale 2, the parent's point 14 becomes (14 - 10) / 2 = 2. Nothing is cached: each call
// walks up to the root.
Mat4 Transform::GetWorldToLocal() const {
    const Mat4 unscale = glm::scale(Mat4(), Reciprocal(mLocalScale));
    const Mat4 fromParent = glm::translate(unscale * glm::mat4_cast(glm::conjugate(mLocalRotation)), -mLocalPosition);
    return mParent ? fromParent * mParent->GetWorldToLocal() : fromParent;
}

void Transform::MarkSubtreeStale() {
    mStale = true;
    for (Transform* child : mChildren)
        child->MarkStale();
    // Through MarkStale, watchers hear of the first change only, and of the next one after
    // somebody has read the placement.
    if (GetSceneObject().mTransformWatched)
        for (Component* component : GetSceneObject().GetComponents())
            component->OnTransformChanged();
}

void Transform::Refresh() const {
    mLocalToWorld = MakeTransform(mLocalPosition, mLocalRotation, mLocalScale);
    mRotation = mLocalRotation;
    if (mParent) {
        mLocalToWorld = mParent->GetLocalToWorld() * mLocalToWorld;
        // Reads the parent's cached rotation directly, which is current only because
        // GetLocalToWorld above has refreshed the parent.
        mRotation = mParent->mRotation * mRotation;
    }
    mStale = false;
}

Transform& Transform::GetRoot() {
    return mParent ? mParent->GetRoot() : *this;
}

void Transform::CheckParent(const Transform& parent) const {
    if (parent.IsDescendantOf(*this))
        throw Error("'{}' cannot become a child of itself or of one of its descendants", GetName());
    if (parent.GetSceneObject().IsTemplate() != GetSceneObject().IsTemplate())
        throw Error("'{}' cannot move between a template and the scene", GetName());
    // Starts with the levels of the moved subtree and adds one for the new parent and each
    // ancestor: a subtree of 2 levels under a parent that has one ancestor makes 4.
    int depth = GetHeight();
    for (const Transform* above = &parent; above; above = above->mParent, ++depth)
        if (above->GetSceneObject().IsDying())
            throw Error("'{}' cannot become a child of '{}', which is being destroyed", GetName(), parent.GetName());
    if (depth > kMaxDepth)
        throw Error("'{}' would lie more than {} objects deep", GetName(), kMaxDepth);
}

int Transform::GetHeight() const {
    int below = 0;
    for (const Transform* child : mChildren)
        below = std::max(below, child->GetHeight());
    return below + 1;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    SceneObject& object = GetSceneObject();
    if (parent == mParent || object.IsDying())
        return;
    // Checked before anything changes, so a throw leaves the hierarchy as it was.
    if (parent)
        CheckParent(*parent);

    // Must come before Unlink, because the world placement still depends on the old parent. An
    // object at x = 5 moved under a plain parent at x = 3 gets local x = 2.
    if (keepWorld) {
        const Mat4 placement = parent ? parent->GetWorldToLocal() * GetLocalToWorld() : GetLocalToWorld();
        mLocalRotation = parent ? glm::conjugate(parent->GetRotation()) * GetRotation() : GetRotation();
        mLocalScale = ScaleAlong(mLocalRotation, placement);
        mLocalPosition = Vec3(placement[3]);
    }
    SceneObject* const oldParent = mParent ? &mParent->GetSceneObject() : nullptr;
    SceneObject* const newParent = parent ? &parent->GetSceneObject() : nullptr;
    Unlink();
    mParent = parent;
    if (parent)
        parent->mChildren.push_back(this);
    MarkStale();
    OnReparented(keepWorld);

    // Comes before the notification, whose search goes by the active flags that the new parent may
    // have changed.
    object.SyncActive();
    object.Notify(&Component::OnParentChanged, Search::Active);
    for (SceneObject* changed : {oldParent, newParent})
        if (changed)
            changed->Notify(&Component::OnChildrenChanged);
}

void Transform::Unlink() {
    if (Transform* parent = std::exchange(mParent, nullptr)) {
        // From the back, where a parent that is being destroyed takes its children from.
        std::vector<Transform*>& siblings = parent->mChildren;
        // The base of a reverse iterator lies one past its element: for b in [a, b, c] it is index
        // 2, so 1 is taken off.
        siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    }
}

void Transform::TearDown() {
    // Remembered here because Unlink clears mParent; the parent is told once its list no longer
    // holds this child.
    SceneObject* const parent = mParent ? &mParent->GetSceneObject() : nullptr;
    Component::TearDown();
    Unlink();
    if (parent)
        parent->Notify(&Component::OnChildrenChanged);
}

// Both the parent's slot and the children's parent pointers are redirected, so the sibling order
// stays the same.
void Transform::TakeOver(const Transform& old) {
    mLocalPosition = old.mLocalPosition;
    mLocalRotation = old.mLocalRotation;
    mLocalScale = old.mLocalScale;
    mParent = old.mParent;
    mChildren = old.mChildren;
    if (mParent)
        mParent->mChildren[old.GetSiblingIndex()] = this;
    for (Transform* child : mChildren)
        child->mParent = this;
    // MarkStale would return at once on a transform that is already stale, as a new one is, and
    // leave the children with old placements.
    MarkSubtreeStale();
}

bool Transform::IsDescendantOf(const Transform& ancestor) const {
    return this == &ancestor || (mParent && mParent->IsDescendantOf(ancestor));
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= GetChildCount())
        throw Error("'{}' has no child {}", GetName(), index);
    return *mChildren[index];
}

int Transform::GetSiblingIndex() const {
    if (!mParent)
        return 0;
    const std::vector<Transform*>& siblings = mParent->mChildren;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!mParent)
        return;
    std::vector<Transform*>& siblings = mParent->mChildren;
    siblings.erase(siblings.begin() + GetSiblingIndex());
    // The count is taken after the removal, so the upper bound means last: index 9 for a in [a, b,
    // c] is clamped to 2 and gives [b, c, a].
    siblings.insert(siblings.begin() + Clamp(index, 0, mParent->GetChildCount()), this);
    MarkStale(); // Tells the watchers below, for whom the order of drawing has changed.
    mParent->GetSceneObject().Notify(&Component::OnChildrenChanged);
}

Transform* Transform::Find(std::string_view path) {
    if (path.empty())
        return this;
    const std::size_t slash = path.find('/');
    // There is no going back: if the first child named "body" has no "arm", a second "body" is not
    // tried for "body/arm".
    for (Transform* child : mChildren)
        if (child->GetName() == path.substr(0, slash))
            return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
    return nullptr;
}

std::string Transform::GetPathFromRoot() const {
    if (!mParent)
        return {};
    // The root's own name is left out, as Find starts below it: arm under body under a root gives
    // "body/arm".
    return mParent->mParent ? mParent->GetPathFromRoot() + "/" + GetName() : GetName();
}

void Transform::ListFields(FieldVisitor& fields) {
    fields("position", mLocalPosition);
    fields("rotation", mLocalRotation);
    fields("scale", mLocalScale);
}

void Transform::OnFieldsSet() {
    // The fields were written directly, without the setters, so the cached placement has to be
    // dropped here.
    MarkStale();
}

} // namespace vantor::engine
