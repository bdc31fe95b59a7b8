#pragma once

#include "engine/tween/Tween.h"
#include "engine/world/Transform.h"
#include "scene/camera/ShakeQueue.h"

namespace vantor::engine {
class AudioListener;
class GestureRecognizer;
} // namespace vantor::engine

namespace vantor {

/// The third-person camera: keeps its object on a sphere around a point that follows the target, and above the
/// walkable ground. It owns the object that marks that point. Angles are (pitch, yaw) in degrees.
class CameraFollow : public engine::Component {
public:
    static CameraFollow& Bind(engine::SceneObject& object);

    engine::Ref<engine::Transform> target;
    /// Where the camera looks, in the target's frame. Its height eases to that of NextTargetOffset.
    Vec3 TargetOffset;
    Vec3 NextTargetOffset;

    bool AllowRotation = true;
    /// Rewritten every frame: both are off while two fingers are down.
    bool AllowXRotation = true;
    bool AllowYRotation = true;
    Vec2 OriginAngle{20, 180};
    Vec2 RotationSensitivity{5, 5};
    float MinPitchAngle = 15;
    float MaxPitchAngle = 55;
    float RotationSmoothing = 20;
    /// While set, the camera swings round behind the target; it clears itself on arrival.
    bool autoRotation = false;

    bool AllowZoom = true;
    float Distance = 9;
    float MinDistance = 2;
    float MaxDistance = 10;
    float ZoomSmoothing = 8;

    bool StopCameraUpdate = false;
    /// Kept where the target is.
    engine::Ref<engine::AudioListener> AudioListener;

    // Settings that are kept for the scripts and have no effect here.
    float SmoothOffsetSpeed = 5;
    bool IsChangeAngle = false;
    bool AutoSmoothing = true;
    float MinYawAngle = -10;
    float MaxYawAngle = 10;
    float autoRotationCD = 2;
    float autoRotationSpeedX = 30;
    float autoRotationSpeedY = 30;
    float bestRotationX = 105;

    engine::Transform* GetTarget() const { return target.Get(); }
    void SetTarget(engine::Transform* followed);
    void MoveToTarget();
    void SyncImmediate();
    /// Makes a new focal object unless one is given, which is then ignored.
    void CreateFocalPoint(engine::SceneObject* given);
    void SetTagetOffset(float x, float y, float z) { TargetOffset = NextTargetOffset = {x, y, z}; }
    void SetNextTargetOffset(float x, float y, float z) { NextTargetOffset = {x, y, z}; }
    /// The gap below which the offset's height snaps, and the share of the gap closed in each frame.
    void SetUpParams(float offset, float speed);

    void Swipe(float x, float y);
    void GetAngle(float& pitch, float& yaw) const;
    void ChangeAngle(Vec2 angle) { OriginAngle = mAngle = angle; }
    void ChangeAngleBy(float pitch, float yaw) { ChangeAngle({pitch, yaw}); }
    /// Skips the easing towards the current angles.
    void SyncRotation() { mOldRotation = GetOrbitRotation(); }
    void ClampRotationAndDistance();
    /// Makes the swing end behind the line from the target to this point, rather than behind the target.
    void SetForward(float x, float y, float z) { mOtherPos = Vec3(x, y, z); }
    void ResetForward() { mOtherPos.reset(); }
    void SetIsFlyState(bool /*flying*/) {}

    /// From now on the swipes, times `swipeGain`, and the pinches of `gestures` drive the camera.
    void ListenTo(engine::GestureRecognizer& gestures, float swipeGain);

    void Pinch(float delta);
    /// Whether it reads two-finger pinches itself, and how strongly they zoom.
    void SetPinchEnable(bool enabled) { mPinchEnable = enabled; }
    void SetFactor(float factor) { mFactor = factor; }

    /// The camera keeps its own field of view until one of these changes or syncs it.
    float GetFieldOfView() const { return mFieldOfView; }
    void SetFieldOfView(float degrees);
    void SyncFieldOfView();
    engine::TweenHandle DOFieldOfView(float degrees, float seconds);

    void ResetShake() { mShakes.Reset(); }
    void AddShakeInfo(float x, float y, float z, int count, float duration, float delay);
    void StartShake() { mShakes.StartNext(); }

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Quat GetOrbitRotation() const { return FromEuler({mAngle.x, mAngle.y, 0}); }
    /// Returns whether two fingers are down.
    bool ReadPinch();
    void EaseOffsetHeight();
    void SwingBehindTarget();
    void Place();
    void ApplyShadowDistance();

    engine::Ref<engine::SceneObject> mFocalPoint;
    Vec2 mAngle;
    Quat mOldRotation;
    float mOldDistance = 0;
    float mOldShadowDistance = 0;
    float mFieldOfView = 55;
    float mMinOffset = 0.01f;
    float mUpSpeed = 0.1f;
    float mFactor = 1;
    bool mPinchEnable = true;
    /// The gap between the fingers when the second went down.
    float mPinchReference = 0;
    std::optional<Vec3> mOtherPos;
    ShakeQueue mShakes;
};

} // namespace vantor
