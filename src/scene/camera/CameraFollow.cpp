/*
 * Keeps a camera in orbit round a focal object that is moved to the target in each update. Swipes,
 * pinches and scripts change the wanted angles and distance; Place eases the values in use towards
 * them, derives the position, lifts it above the ground, turns the camera to the focus and adds
 * the shake. OnStart skips the easing, so the camera begins in its place. Zooming by pinch also
 * adjusts the shadow distance.
 */
#include "scene/camera/CameraFollow.h"

#include "base/Log.h"
#include "core/GameConst.h"
#include "engine/audio/AudioListener.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/Tweens.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/Time.h"
#include "scene/GroundHeight.h"

namespace vantor {
namespace {

constexpr float kSwipeGain = 0.1f;
constexpr float kPinchGain = 0.03f;
constexpr float kSwingRate = 30;
constexpr float kMinShadowDistance = 15;
constexpr float kMaxShadowDistance = 35;
constexpr float kGroundClearance = 1.5f;
constexpr float kGroundRayLength = 2000;

} // namespace

CameraFollow& CameraFollow::Bind(engine::SceneObject& object) {
    return object.GetOrAddComponent<CameraFollow>();
}

void CameraFollow::ListFields(engine::FieldVisitor& fields) {
    fields("target", target);
    fields("TargetOffset", TargetOffset);
    fields("NextTargetOffset", NextTargetOffset);
    fields("AllowRotation", AllowRotation);
    fields("OriginAngle", OriginAngle);
    fields("RotationSensitivity", RotationSensitivity);
    fields("MinPitchAngle", MinPitchAngle);
    fields("MaxPitchAngle", MaxPitchAngle);
    fields("RotationSmoothing", RotationSmoothing);
    fields("AllowZoom", AllowZoom);
    fields("Distance", Distance);
    fields("MinDistance", MinDistance);
    fields("MaxDistance", MaxDistance);
    fields("ZoomSmoothing", ZoomSmoothing);
    fields("AllowXRotation", AllowXRotation);
    fields("AllowYRotation", AllowYRotation);
    fields("autoRotation", autoRotation);
    fields("SmoothOffsetSpeed", SmoothOffsetSpeed);
    fields("IsChangeAngle", IsChangeAngle);
    fields("AutoSmoothing", AutoSmoothing);
    fields("MinYawAngle", MinYawAngle);
    fields("MaxYawAngle", MaxYawAngle);
    fields("autoRotationCD", autoRotationCD);
    fields("autoRotationSpeedX", autoRotationSpeedX);
    fields("autoRotationSpeedY", autoRotationSpeedY);
    fields("bestRotationX", bestRotationX);
}

// The order matters: the focal object must exist before it is moved and read, and the angles must
// be set before SyncRotation turns them into the starting rotation.
void CameraFollow::OnStart() {
    if (!mFocalPoint)
        CreateFocalPoint(nullptr);
    MoveToTarget();
    mOldDistance = Distance;
    mAngle = OriginAngle;
    SyncRotation();
    const Vec3 focus = mFocalPoint->GetTransform().GetPosition();
    GetTransform().SetPosition(focus - mOldRotation * kForward * Distance);
    GetTransform().LookAt(focus);
    ApplyShadowDistance();
}

void CameraFollow::OnUpdate() {
    if (StopCameraUpdate || !target)
        return;
    const bool isPinching = mPinchEnable && ReadPinch();
    // Swipe obeys these flags, so the fingers of a pinch do not turn the camera as well.
    AllowXRotation = AllowYRotation = !isPinching;
    if (!isPinching) {
        EaseOffsetHeight();
        if (autoRotation)
            SwingBehindTarget();
    }
    Place();
}

void CameraFollow::OnDestroy() {
    if (mFocalPoint)
        Destroy(*mFocalPoint);
}

void CameraFollow::SetTarget(engine::Transform* followed) {
    target = followed;
    MoveToTarget();
}

void CameraFollow::MoveToTarget() {
    if (target && mFocalPoint)
        mFocalPoint->GetTransform().SetPosition(target->GetPosition() + target->GetRotation() * TargetOffset);
}

void CameraFollow::SyncImmediate() {
    if (!target)
        return;
    Log::Info("=============> SyncImmediate ");
    MoveToTarget();
}

void CameraFollow::CreateFocalPoint(engine::SceneObject* given) {
    if (!given)
        mFocalPoint = engine::SceneObject::Create("CamerafocalPoint");
    MoveToTarget();
}

void CameraFollow::SetUpParams(float offset, float speed) {
    mMinOffset = offset;
    mUpSpeed = speed;
}

void CameraFollow::Swipe(float x, float y) {
    // A positive y lowers the pitch. By default 10 means 0.1 * 5 * 10 = 5 degrees, from 20 to 15,
    // which is the lower limit. Yaw has no limits, so the camera can go all the way round.
    if (AllowRotation && AllowXRotation)
        mAngle.x = Clamp(mAngle.x - kSwipeGain * RotationSensitivity.x * y, MinPitchAngle, MaxPitchAngle);
    // An infinite yaw would never come back.
    const float yaw = mAngle.y + kSwipeGain * RotationSensitivity.y * x;
    if (AllowRotation && AllowYRotation && std::isfinite(yaw))
        mAngle.y = yaw;
}

void CameraFollow::GetAngle(float& pitch, float& yaw) const {
    pitch = mAngle.x;
    yaw = mAngle.y;
}

void CameraFollow::ClampRotationAndDistance() {
    Distance = Clamp(Distance, MinDistance, MaxDistance);
    mAngle.x = Clamp(mAngle.x, MinPitchAngle, MaxPitchAngle);
}

void CameraFollow::ListenTo(engine::GestureRecognizer& gestures, float swipeGain) {
    // The listeners are not removed here, so they hold a Ref and test it on each call, where a
    // bare pointer could outlast the camera.
    const engine::Ref<CameraFollow> self = *this;
    gestures.Swiped.AddListener([=](Vec2 swipe) {
        if (self)
            self->Swipe(swipe.x * swipeGain, swipe.y * swipeGain);
    });
    gestures.Pinched.AddListener([=](float delta) {
        if (self)
            self->Pinch(delta);
    });
}

void CameraFollow::Pinch(float delta) {
    if (!AllowZoom)
        return;
    // A positive delta zooms in: 100 takes the distance from 9 to 6.
    Distance = Clamp(Distance - kPinchGain * delta, MinDistance, MaxDistance);
    ApplyShadowDistance();
}

bool CameraFollow::ReadPinch() {
    const std::span<const engine::Pointer> touches = engine::Input::GetTouches();
    if (touches.size() < 2)
        return false;
    const float gap = glm::distance(touches[0].position, touches[1].position);
    if (touches[1].phase == engine::PointerPhase::Began)
        mPinchReference = gap;
    else
        Pinch((gap - mPinchReference) * mFactor); // The reference stays, so fingers held apart go on zooming.
    return true;
}

void CameraFollow::ApplyShadowDistance() {
    // Equal limits would divide by zero, so they count as fully zoomed in. With the defaults, a
    // distance of 9 gives (9 - 2) / 8 = 0.875 and a shadow distance of 15 + 20 * 0.875 = 32.5.
    const float zoom = MaxDistance == MinDistance ? 0 : (Distance - MinDistance) / (MaxDistance - MinDistance);
    const float shadowDistance = kMinShadowDistance + (kMaxShadowDistance - kMinShadowDistance) * zoom;
    if (std::exchange(mOldShadowDistance, shadowDistance) != shadowDistance)
        engine::QualitySettings::Get().shadowDistance = shadowDistance;
}

void CameraFollow::SetFieldOfView(float degrees) {
    if (std::exchange(mFieldOfView, degrees) != degrees)
        SyncFieldOfView();
}

void CameraFollow::SyncFieldOfView() {
    if (engine::Camera* camera = GetComponent<engine::Camera>())
        camera->SetFieldOfView(mFieldOfView);
}

engine::TweenHandle CameraFollow::DOFieldOfView(float degrees, float seconds) {
    // Each step goes through the stored value, so GetFieldOfView agrees with the camera during the
    // tween.
    const auto set = [this](float value) {
        mFieldOfView = value;
        SyncFieldOfView();
    };
    return engine::StartTween(
        this, [this] { return mFieldOfView; }, set, degrees, seconds);
}

void CameraFollow::AddShakeInfo(float x, float y, float z, int count, float duration, float delay) {
    mShakes.Add({x, y, z}, count, duration, delay);
}

void CameraFollow::EaseOffsetHeight() {
    const float gap = NextTargetOffset.y - TargetOffset.y;
    // The share is per frame, not per second. By default a gap of 1 shrinks to 0.9, then 0.81, and
    // snaps shut below 0.01, which easing alone would only approach.
    TargetOffset.y = std::abs(gap) < mMinOffset ? NextTargetOffset.y : TargetOffset.y + gap * mUpSpeed;
}

void CameraFollow::SwingBehindTarget() {
    const Vec3 position = target->GetPosition();
    const Vec3 forward = mOtherPos ? Normalized(*mOtherPos - Horizontal(position)) : target->GetForward();
    const Vec3 toTarget = position - GetTransform().GetPosition();
    // This is how far the camera is off the line through the target along `forward`, signed by
    // side. With forward (0, 0, 1) and toTarget (3, 0, 4) it is 3, which by default turns the yaw
    // by -45 degrees per second. The swing ends within 1 of that line, behind the target.
    const float side = forward.z * toTarget.x - forward.x * toTarget.z;
    if (std::abs(side) > 1 || glm::dot(toTarget, forward) < 0) {
        Swipe(-side * kSwingRate * engine::Time::GetDeltaTime(), 0);
    } else {
        autoRotation = false;
        ResetForward();
    }
}

void CameraFollow::Place() {
    if (!mFocalPoint)
        return;
    MoveToTarget();
    const Vec3 focus = mFocalPoint->GetTransform().GetPosition();
    const float halfFrame = engine::Time::GetDeltaTime() * 0.5f;
    // At 60 frames per second the default closes a sixth of the remaining angle per frame. From
    // 0.1 seconds per frame the factor would reach 1 and more, and the clamp prevents
    // overshooting.
    mOldRotation = glm::slerp(mOldRotation, GetOrbitRotation(), Clamp01(halfFrame * RotationSmoothing));
    mOldDistance = Lerp(mOldDistance, Distance, halfFrame * ZoomSmoothing);

    Vec3 position = focus - mOldRotation * kForward * mOldDistance;
    const engine::LayerMask ground = engine::MaskOf(GameConst::NavigactionMask);
    // The ground only ever raises the camera: at height 4 it stays at 5.5 or above. Where no
    // ground is found, the orbit height stands.
    if (const std::optional<float> height = FindGroundHeight(position.x, position.z, ground, kGroundRayLength))
        position.y = std::max(position.y, *height + kGroundClearance);

    engine::Transform& transform = GetTransform();
    transform.SetPosition(position);
    transform.LookAt(focus);
    // The shake comes after LookAt, so it shifts the camera along its own axes without turning it.
    // It does not add up, as the next frame starts from the focus again.
    transform.SetPosition(position + transform.GetRotation() * mShakes.Advance());
    if (AudioListener)
        AudioListener->GetTransform().SetPosition(target->GetPosition());
}

} // namespace vantor
