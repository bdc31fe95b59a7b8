#pragma once

#include "base/Math.h"
#include "engine/world/Component.h"

#include <vector>

namespace vantor::engine {

/// Where a scene object stands, and its place in the hierarchy. Every scene object has exactly one.
///
/// The world placement is worked out when it is read, so moving an object many times costs one update.
class Transform : public Component {
public:
    /// No chain of parents is longer, which makes it safe to walk the hierarchy recursively.
    static constexpr int kMaxDepth = 256;

    const Vec3& GetLocalPosition() const { return mLocalPosition; }
    const Quat& GetLocalRotation() const { return mLocalRotation; }
    const Vec3& GetLocalScale() const { return mLocalScale; }
    Vec3 GetLocalEulerAngles() const { return ToEuler(mLocalRotation); }
    void SetLocalPosition(const Vec3& position) {
        mLocalPosition = position;
        MarkStale();
        OnLocalPositionSet();
    }
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 GetPosition() const { return Vec3(GetLocalToWorld()[3]); }
    Quat GetRotation() const;
    Vec3 GetEulerAngles() const { return ToEuler(GetRotation()); }
    /// The scale along its own axes; approximate under a parent that is rotated and unevenly scaled.
    Vec3 GetWorldScale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 GetRight() const { return GetRotation() * kRight; }
    Vec3 GetUp() const { return GetRotation() * kUp; }
    Vec3 GetForward() const { return GetRotation() * kForward; }
    /// Does nothing if the point is where the transform stands.
    void LookAt(const Vec3& worldPoint, const Vec3& up = kUp);

    const Mat4& GetLocalToWorld() const {
        if (mStale)
            Refresh();
        return mLocalToWorld;
    }
    /// An axis of scale 0 maps to 0.
    Mat4 GetWorldToLocal() const;
    Vec3 TransformPoint(const Vec3& local) const { return vantor::TransformPoint(GetLocalToWorld(), local); }
    Vec3 InverseTransformPoint(const Vec3& world) const { return vantor::TransformPoint(GetWorldToLocal(), world); }

    Transform* GetParent() const { return mParent; }
    Transform& GetRoot();
    /// Becomes the last child of `parent`, or a root if that is null. Throws Error for a parent that is the
    /// transform itself, a descendant, too deep or being destroyed, and between templates and the scene.
    void SetParent(Transform* parent, bool keepWorld = true);
    /// True also for the transform itself.
    bool IsDescendantOf(const Transform& ancestor) const;

    /// Changes with the hierarchy: do not call out while walking it.
    const std::vector<Transform*>& GetChildren() const { return mChildren; }
    int GetChildCount() const { return static_cast<int>(mChildren.size()); }
    /// Throws Error for an index out of range.
    Transform& GetChild(int index) const;
    int GetSiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);

    /// The descendant at a path of names such as "body/arm", active or not; the first match wins at each step.
    /// The empty path names the transform itself.
    Transform* Find(std::string_view path);
    /// The path by which its root finds it.
    std::string GetPathFromRoot() const;

    void ListFields(FieldVisitor& fields) override;
    void OnFieldsSet() override;

protected:
    // For a transform whose position follows from other settings.
    /// Somebody gave it a local position.
    virtual void OnLocalPositionSet() {}
    /// It has a new parent, active or not, and no component has been told yet. With `keptWorld` its local
    /// placement was changed so that it stays where it was.
    virtual void OnReparented(bool /*keptWorld*/) {}
    /// Moves it without OnLocalPositionSet.
    void StoreLocalPosition(const Vec3& position);

private:
    friend class SceneObject;

    void TearDown() final;

    void MarkStale() {
        if (!mStale)
            MarkSubtreeStale();
    }
    void MarkSubtreeStale();
    void Refresh() const;
    void CheckParent(const Transform& parent) const;
    int GetHeight() const;
    void Unlink();
    /// Steps into the place of the transform that it replaces.
    void TakeOver(const Transform& old);

    Vec3 mLocalPosition;
    Quat mLocalRotation;
    Vec3 mLocalScale{1};
    /// If a transform is stale, so are all its descendants.
    mutable bool mStale = true;
    mutable Quat mRotation;
    mutable Mat4 mLocalToWorld;
    Transform* mParent = nullptr;
    std::vector<Transform*> mChildren;
};

} // namespace vantor::engine
