#pragma once

#include "engine/physics/Collider.h"

namespace vantor::engine {

/// A sphere in its object's units. It stays round under an uneven scale, by taking the largest.
class SphereCollider final : public Collider {
public:
    const Vec3& GetCenter() const { return mCenter; }
    void SetCenter(const Vec3& center);
    float GetRadius() const { return mRadius; }
    void SetRadius(float radius);

    void ListFields(FieldVisitor& fields) override;

private:
    // The shape is the unit sphere; the matrix does the rest.
    Mat4 GetShapeToWorld() const override;
    std::optional<Bounds> PrepareShape() override { return Bounds{{}, Vec3(1)}; }
    std::optional<Crossing> Cross(const Vec3& from, const Vec3& to) const override;

    Vec3 mCenter;
    float mRadius = 0.5f;
};

} // namespace vantor::engine
