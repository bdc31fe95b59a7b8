#pragma once

#include "engine/physics/Physics.h"

namespace vantor::engine {

/// A shape that rays hit while it is running. It follows its transform and costs nothing per frame: a change is only
/// noted, and the next ray cast catches up.
class Collider : public Component {
public:
    /// Where a segment enters a shape: how far along, from 0 to 1, and the normal there, of any length or sign.
    struct Crossing {
        float fraction;
        Vec3 normal;
    };

    void OnFieldsSet() override { MarkStale(); }

protected:
    /// Call when the shape has changed.
    void MarkStale();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ColliderTree;

    /// The box around the shape, in the shape's space; nothing if there is no shape.
    virtual std::optional<Bounds> PrepareShape() = 0;
    /// The segment is in the shape's space.
    virtual std::optional<Crossing> Cross(const Vec3& from, const Vec3& to) const = 0;
    virtual Mat4 GetShapeToWorld() const { return GetTransform().GetLocalToWorld(); }

    void OnTransformChanged() override { MarkStale(); }
    void OnLayerChanged() override { MarkStale(); }

    /// Catches up with the transform and the shape. False if there is nothing to hit.
    bool Refresh();
    /// The direction is a unit vector.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);

    LiveListEntry mStaleEntry;
    /// Its place in the tree, or -1.
    std::int32_t mLeaf = -1;
    // What a ray needs, so that it does not have to visit the object and its transform.
    LayerMask mLayerBit = 0;
    Bounds mBounds;
    Mat4 mWorldToShape;
};

} // namespace vantor::engine
