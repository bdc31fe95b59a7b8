#pragma once

#include "engine/physics/Collider.h"

namespace vantor::engine {

/// A box along its object's own axes, in the object's units.
class BoxCollider final : public Collider {
public:
    const Vec3& GetCenter() const { return mCenter; }
    void SetCenter(const Vec3& center);
    const Vec3& GetSize() const { return mSize; }
    void SetSize(const Vec3& size);

    void ListFields(FieldVisitor& fields) override;

private:
    Bounds GetBox() const { return {mCenter, glm::abs(mSize) * 0.5f}; }
    std::optional<Bounds> PrepareShape() override { return GetBox(); }
    std::optional<Crossing> Cross(const Vec3& from, const Vec3& to) const override;

    Vec3 mCenter;
    Vec3 mSize{1};
};

} // namespace vantor::engine
