/*
 * Registers the follow camera and the culling manager with Lua, each in one chain of calls on the
 * binding object that is passed in. Both are bound as components. A bound field is plain storage
 * that the C++ side reads when it next needs it, while properties and methods run code at once.
 * That difference decides when a script's change takes effect.
 */
#include "binding/Exports.h"
#include "engine/audio/AudioListener.h"
#include "engine/world/SceneObject.h"
#include "scene/SceneThemes.h"
#include "scene/camera/CameraFollow.h"
#include "scene/visibility/FrustumCullingManager.h"

namespace vantor {

// The strings are looked up when scripts run, so one that is changed or dropped here does not show
// up in the C++ build.
void ExportCameraServices(binding::Exports& lua) {
    // AutoRotation and autoRotation are two names for the same field. Target and target differ:
    // the property moves the focal point at once, while the field waits for the next update.
    // FieldOfView passes its value on to the camera component only when it changes. Writing
    // Distance does not clamp it; ClampRotationAndDistance does, so that 12 becomes 10 with the
    // default limits. Values written to AllowXRotation and AllowYRotation last only until the next
    // update that has a target and is not stopped.
    lua.Class<CameraFollow, engine::Component>("VantorClient.CameraFollow")
        .Static<&CameraFollow::Bind>("Bind")
        .Property<&CameraFollow::GetTarget, &CameraFollow::SetTarget>("Target")
        .Property<&CameraFollow::GetFieldOfView, &CameraFollow::SetFieldOfView>("FieldOfView")
        .Field<&CameraFollow::autoRotation>("AutoRotation")
        .Field<&CameraFollow::target>("target")
        .Field<&CameraFollow::TargetOffset>("TargetOffset")
        .Field<&CameraFollow::NextTargetOffset>("NextTargetOffset")
        .Field<&CameraFollow::SmoothOffsetSpeed>("SmoothOffsetSpeed")
        .Field<&CameraFollow::AllowRotation>("AllowRotation")
        .Field<&CameraFollow::IsChangeAngle>("IsChangeAngle")
        .Field<&CameraFollow::AllowXRotation>("AllowXRotation")
        .Field<&CameraFollow::AllowYRotation>("AllowYRotation")
        .Field<&CameraFollow::OriginAngle>("OriginAngle")
        .Field<&CameraFollow::RotationSensitivity>("RotationSensitivity")
        .Field<&CameraFollow::MinPitchAngle>("MinPitchAngle")
        .Field<&CameraFollow::MaxPitchAngle>("MaxPitchAngle")
        .Field<&CameraFollow::MinYawAngle>("MinYawAngle")
        .Field<&CameraFollow::MaxYawAngle>("MaxYawAngle")
        .Field<&CameraFollow::RotationSmoothing>("RotationSmoothing")
        .Field<&CameraFollow::AutoSmoothing>("AutoSmoothing")
        .Field<&CameraFollow::AllowZoom>("AllowZoom")
        .Field<&CameraFollow::Distance>("Distance")
        .Field<&CameraFollow::MaxDistance>("MaxDistance")
        .Field<&CameraFollow::MinDistance>("MinDistance")
        .Field<&CameraFollow::ZoomSmoothing>("ZoomSmoothing")
        .Field<&CameraFollow::autoRotationCD>("autoRotationCD")
        .Field<&CameraFollow::autoRotationSpeedX>("autoRotationSpeedX")
        .Field<&CameraFollow::autoRotationSpeedY>("autoRotationSpeedY")
        .Field<&CameraFollow::bestRotationX>("bestRotationX")
        .Field<&CameraFollow::autoRotation>("autoRotation")
        .Field<&CameraFollow::StopCameraUpdate>("StopCameraUpdate")
        .Field<&CameraFollow::AudioListener>("AudioListener")
        .Method<&CameraFollow::GetAngle>("GetAngle")
        .Method<&CameraFollow::Swipe>("Swipe")
        .Method<&CameraFollow::Pinch>("Pinch")
        .Method<&CameraFollow::SetFactor>("SetFactor")
        .Method<&CameraFollow::SetPinchEnable>("SetPinchEnable")
        .Method<&CameraFollow::SyncFieldOfView>("SyncFieldOfView")
        .Method<&CameraFollow::DOFieldOfView>("DOFieldOfView")
        .Method<&CameraFollow::SyncImmediate>("SyncImmediate")
        .Method<&CameraFollow::SyncRotation>("SyncRotation")
        .Method<&CameraFollow::ClampRotationAndDistance>("ClampRotationAndDistance")
        .Method<&CameraFollow::CreateFocalPoint>("CreateFocalPoint")
        .Method<&CameraFollow::MoveToTarget>("MoveToTarget")
        .Method<&CameraFollow::ChangeAngle>("ChangeAngle")
        .Method<&CameraFollow::ChangeAngleBy>("ChangeAngleBy")
        .Method<&CameraFollow::SetForward>("SetForward")
        .Method<&CameraFollow::ResetForward>("ResetForward")
        .Method<&CameraFollow::SetTagetOffset>("SetTagetOffset")
        .Method<&CameraFollow::SetNextTargetOffset>("SetNextTargetOffset")
        .Method<&CameraFollow::SetUpParams>("SetUpParams")
        .Method<&CameraFollow::ResetShake>("ResetShake")
        .Method<&CameraFollow::AddShakeInfo>("AddShakeInfo")
        .Method<&CameraFollow::StartShake>("StartShake")
        .Method<&CameraFollow::SetIsFlyState>("SetIsFlyState");

    // The static entry is called on the class, the others on an instance. No fields are bound, so
    // scripts reach the manager through calls alone.
    lua.Class<FrustumCullingManager, engine::Component>("VantorClient.FrustumCullingManager")
        .Static<&FrustumCullingManager::CreateCullingManager>("CreateCullingManager")
        .Method<&FrustumCullingManager::AddEntity>("AddEntity")
        .Method<&FrustumCullingManager::RemoveAllEntity>("RemoveAllEntity")
        .Method<&FrustumCullingManager::RegisterLuaHandler>("RegisterLuaHandler")
        .Method<&FrustumCullingManager::UnregisterLuaHandler>("UnregisterLuaHandler")
        .Method<&FrustumCullingManager::Update>("Update");
}

} // namespace vantor
