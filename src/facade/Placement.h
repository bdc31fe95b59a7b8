#pragma once

// Where objects stand. Everything is local unless its name says Global; angles are Euler degrees. None of these
// operations allocates.

#include "binding/Forward.h"
#include "engine/world/SceneObject.h"

namespace vantor {

namespace TransformExtensions {

using engine::Transform;

inline void SetPosition(Transform& self, float x, float y, float z) {
    self.SetLocalPosition({x, y, z});
}
inline void GetPosition(Transform& self, float& x, float& y, float& z) {
    Unpack(self.GetLocalPosition(), x, y, z);
}
void SetPositionX(Transform& self, float x);
void SetPositionY(Transform& self, float y);
void SetPositionZ(Transform& self, float z);
void SetGlobalPosition(Transform& self, float x, float y, float z);
void GetGlobalPosition(Transform& self, float& x, float& y, float& z);

void SetScale(Transform& self, float x, float y, float z);
void GetScale(Transform& self, float& x, float& y, float& z);

void SetRotation(Transform& self, float x, float y, float z);
void GetRotation(Transform& self, float& x, float& y, float& z);
void SetGlobalRotation(Transform& self, float x, float y, float z);
void GetGlobalRotation(Transform& self, float& x, float& y, float& z);
/// Faces a direction of the parent's space.
void SetLookDir(Transform& self, float x, float y, float z);
/// Faces a point of the world.
void SetLookAt(Transform& self, float x, float y, float z);

void ResetPRS(Transform& self);

/// What GetHeightByRaycast gives where there is no ground.
inline constexpr float kNoGround = -9999;
/// Ground counts between the heights 1000 and -500. The receiver plays no part.
float GetHeightByRaycast(Transform& self, float x, float z, engine::LayerMask layers);

} // namespace TransformExtensions

namespace SceneObjectExtensions {

void SetPosition(engine::SceneObject& self, float x, float y, float z);
void SetScale(engine::SceneObject& self, float x, float y, float z);
void SetRotation(engine::SceneObject& self, float x, float y, float z);
/// Active, unscaled, and at the origin of the world.
void Reset(engine::SceneObject& self);

} // namespace SceneObjectExtensions

void ExportPlacement(binding::Exports& lua);

} // namespace vantor
