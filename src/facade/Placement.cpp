#include "facade/Placement.h"

#include "binding/Exports.h"
#include "scene/GroundHeight.h"

namespace vantor {

namespace TransformExtensions {
namespace {

void SetCoordinate(Transform& self, int axis, float value) {
    Vec3 position = self.GetLocalPosition();
    position[axis] = value;
    self.SetLocalPosition(position);
}

} // namespace

void SetPositionX(Transform& self, float x) {
    SetCoordinate(self, 0, x);
}

void SetPositionY(Transform& self, float y) {
    SetCoordinate(self, 1, y);
}

void SetPositionZ(Transform& self, float z) {
    SetCoordinate(self, 2, z);
}

void SetGlobalPosition(Transform& self, float x, float y, float z) {
    self.SetPosition({x, y, z});
}

void GetGlobalPosition(Transform& self, float& x, float& y, float& z) {
    Unpack(self.GetPosition(), x, y, z);
}

void SetScale(Transform& self, float x, float y, float z) {
    self.SetLocalScale({x, y, z});
}

void GetScale(Transform& self, float& x, float& y, float& z) {
    Unpack(self.GetLocalScale(), x, y, z);
}

void SetRotation(Transform& self, float x, float y, float z) {
    self.SetLocalEulerAngles({x, y, z});
}

void GetRotation(Transform& self, float& x, float& y, float& z) {
    Unpack(self.GetLocalEulerAngles(), x, y, z);
}

void SetGlobalRotation(Transform& self, float x, float y, float z) {
    self.SetEulerAngles({x, y, z});
}

void GetGlobalRotation(Transform& self, float& x, float& y, float& z) {
    Unpack(self.GetEulerAngles(), x, y, z);
}

void SetLookDir(Transform& self, float x, float y, float z) {
    self.SetLocalRotation(LookRotation({x, y, z}));
}

void SetLookAt(Transform& self, float x, float y, float z) {
    self.LookAt({x, y, z});
}

void ResetPRS(Transform& self) {
    self.SetLocalPosition({});
    self.SetLocalRotation({});
    self.SetLocalScale(Vec3(1));
}

float GetHeightByRaycast(Transform&, float x, float z, engine::LayerMask layers) {
    return FindGroundHeight(x, z, layers).value_or(kNoGround);
}

} // namespace TransformExtensions

namespace SceneObjectExtensions {

void SetPosition(engine::SceneObject& self, float x, float y, float z) {
    TransformExtensions::SetPosition(self.GetTransform(), x, y, z);
}

void SetScale(engine::SceneObject& self, float x, float y, float z) {
    TransformExtensions::SetScale(self.GetTransform(), x, y, z);
}

void SetRotation(engine::SceneObject& self, float x, float y, float z) {
    TransformExtensions::SetRotation(self.GetTransform(), x, y, z);
}

void Reset(engine::SceneObject& self) {
    self.SetActive(true);
    self.GetTransform().SetLocalScale(Vec3(1));
    self.GetTransform().SetPosition({});
    self.GetTransform().SetRotation({});
}

} // namespace SceneObjectExtensions

void ExportPlacement(binding::Exports& lua) {
    lua.Extend<engine::Transform>()
        .Method<&TransformExtensions::SetPosition>("SetPosition")
        .Method<&TransformExtensions::GetPosition>("GetPosition")
        .Method<&TransformExtensions::SetPositionX>("SetPositionX")
        .Method<&TransformExtensions::SetPositionY>("SetPositionY")
        .Method<&TransformExtensions::SetPositionZ>("SetPositionZ")
        .Method<&TransformExtensions::SetGlobalPosition>("SetGlobalPosition")
        .Method<&TransformExtensions::GetGlobalPosition>("GetGlobalPosition")
        .Method<&TransformExtensions::SetScale>("SetScale")
        .Method<&TransformExtensions::GetScale>("GetScale")
        .Method<&TransformExtensions::SetRotation>("SetRotation")
        .Method<&TransformExtensions::GetRotation>("GetRotation")
        .Method<&TransformExtensions::SetGlobalRotation>("SetGlobalRotation")
        .Method<&TransformExtensions::GetGlobalRotation>("GetGlobalRotation")
        .Method<&TransformExtensions::SetLookDir>("SetLookDir")
        .Method<&TransformExtensions::SetLookAt>("SetLookAt")
        .Method<&TransformExtensions::ResetPRS>("ResetPRS")
        .Method<&TransformExtensions::GetHeightByRaycast>("GetHeightByRaycast");

    lua.Extend<engine::SceneObject>()
        .Method<&SceneObjectExtensions::SetPosition>("SetPosition")
        .Method<&SceneObjectExtensions::SetScale>("SetScale")
        .Method<&SceneObjectExtensions::SetRotation>("SetRotation")
        .Method<&SceneObjectExtensions::Reset>("Reset");
}

} // namespace vantor
