#pragma once

#include "engine/world/Transform.h"

namespace vantor {

/// Spins its object about one of its own axes, or carries it around a point of the world.
class RotationCtrl : public engine::Component {
public:
    bool mRevolution = false;
    /// Read once, at the start; without one the centre is the world's origin.
    engine::Ref<engine::Transform> mRevolutionPoint;

    void SetRotationAxis(float x, float y, float z) { mAxis = {x, y, z}; }
    void GetRotationAxis(float& x, float& y, float& z) const { Unpack(mAxis, x, y, z); }
    /// Degrees per second.
    void SetRotationSpeed(float speed) { mRotationSpeed = speed; }
    float GetRotationSpeed() const { return mRotationSpeed; }

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    Vec3 mAxis = kUp;
    float mRotationSpeed = 90;
    Vec3 mCenter;
};

} // namespace vantor
