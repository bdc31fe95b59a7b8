#pragma once

#include "base/Math.h"
#include "engine/world/Component.h"

namespace vantor {

/// Turns a character towards a direction on the ground, at a limited rate.
class MoveObj : public engine::Component {
public:
    void SetEnable(bool enable) { mEnable = enable; }
    /// Degrees per second.
    void SetSpeed(float speed) { mSpeed = speed; }
    /// Whether wide turns go faster.
    void SetSmooth(bool smooth) { mUseSmooth = smooth; }
    /// Closer than this, the turn ends with a snap.
    void SetMinAngle(float degrees) { mMinAngle = degrees; }
    /// Starts a turn, unless that is the direction it was given last.
    void SetLookAt(float x, float z);

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnUpdate() override;

    float mSpeed = 540;
    float mMaxSpeed = 1080;
    float mMinAngle = 1;
    bool mEnable = false;
    bool mUseSmooth = true;
    bool mIsRotate = false;
    Vec3 mForword;
};

} // namespace vantor
