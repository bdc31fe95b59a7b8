#pragma once

#include "engine/world/Transform.h"

namespace vantor {

/// Holds a name plate above its target, at the same size on the screen however far away the camera is. The camera
/// is that of the Billboard on the same object; without one nothing moves.
class FollowTarget : public engine::Component {
public:
    /// The distance from the camera at which the scale is 1.
    static inline float defaultDistance = 10;

    engine::Ref<engine::Transform> mTarget;
    Vec3 mOffset;
    /// A further offset, which grows with the distance from the camera.
    Vec3 mOffsetExt;
    bool mFollowRotation = false;
    /// The scale by distance replaces the target's, so this and isScale only matter to scripts that read them.
    bool mFollowScale = false;
    bool isScale = false;
    bool mEnable = true;

    void SetTarget(engine::Transform* target) { mTarget = target; }
    void SetOffset(float x, float y, float z) { mOffset = {x, y, z}; }
    void SetOriginOff(float x, float y, float z) { mOffsetExt = {x, y, z}; }

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    engine::Ref<class Billboard> mBillboard;
};

} // namespace vantor
