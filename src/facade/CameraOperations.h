#pragma once

// Converting points through a camera, and the rendering components that sit on a camera's object.

#include "binding/Forward.h"
#include "engine/world/SceneObject.h"

namespace vantor {
namespace engine {
class Camera;
class PhysicsRaycaster;
class RectTransform;
} // namespace engine
class PostEffector;

namespace CameraExtensions {

/// The world's x and y of the screen point on the near plane.
void ScreenToWorldPos(engine::Camera& self, float x, float y, float& worldX, float& worldY);
void WorldToScreenPos(engine::Camera& self, float x, float y, float z, float& screenX, float& screenY);
/// Zeros if the point misses the rectangle's plane.
void ScreenToUIPos(engine::Camera& self, engine::RectTransform& rect, float x, float y, float& localX, float& localY);
/// Takes the rectangle to be on an overlay canvas, whatever the camera.
bool IsTouchInsideUI(engine::Camera& self, engine::RectTransform& rect, float x, float y);

/// Turns a stick's sideways and forward push into a unit direction on the ground; zeros if it has none.
void CameraToWorldDir2D(engine::Camera& self, float x, float z, float& worldX, float& worldZ);
/// How far in front of the camera an interface plane of that scale fills the screen's height.
float GetSceneUIDistance(engine::Camera& self, float scale);

} // namespace CameraExtensions

namespace TransformExtensions {

/// Adds one only beside a camera.
PostEffector* EnablePostEffect(engine::Transform& self);
void DisablePostEffect(engine::Transform& self);
void AddCameraGlobalFog(engine::Transform& self);
void AddUICamera3D(engine::Transform& self);
void RemoveUICamera3D(engine::Transform& self);

/// Post-processing and weather are on at level 1, and off at any other.
void SetCameraQuality(engine::Transform& self, int level);
/// Has the object's Reflection mirror the camera on `root`.
void SetCameraTarget(engine::Transform& self, engine::Transform& root);

/// A global volume with that loaded profile, and a layer that listens to the object's own layer.
void AddPostProcess(engine::Transform& self, std::string_view bundle, std::string_view asset);
void AdddPostProcessVolume(engine::Transform& self, std::string_view bundle, std::string_view asset);
void AdddPostProcessLayer(engine::Transform& self, engine::LayerMask layerMask);
void EnablePostProcess(engine::Transform& self, bool enabled);
/// These reach the whole subtree, inactive objects included.
void EnablePostProcessIn(engine::Transform& self, bool enabled);
void EnablePostProcessVolumesIn(engine::Transform& self, bool enabled);

} // namespace TransformExtensions

namespace PhysicsRaycasterExtensions {

void SetMask(engine::PhysicsRaycaster& self, engine::LayerMask mask);

} // namespace PhysicsRaycasterExtensions

void ExportCameraOperations(binding::Exports& lua);

} // namespace vantor
