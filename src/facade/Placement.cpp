/*
 * Places, turns and scales transforms for scripts, and finds the height of the ground. The
 * transform holds all the state, and nothing is kept here. The scene object forms reach the
 * object's transform and, except for Reset, call the transform forms, so a change to one of those
 * changes both. The export at the end binds the names that scripts call, including the two
 * functions defined inline in the header.
 */
#include "facade/Placement.h"

#include "binding/Exports.h"
#include "scene/GroundHeight.h"

namespace vantor {

namespace TransformExtensions {
namespace {

// Reads the whole local position, replaces one component and writes it back, so the other two
// stay: (1, 2, 3) with axis 1 and value 9 becomes (1, 9, 3). The axis has to be 0, 1 or 2.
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

// The results leave through the three references, which scripts receive as three numbers. The
// other getters work alike.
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

// Takes a direction, not a point, and writes the local rotation, so a turned parent turns the
// result too.
void SetLookDir(Transform& self, float x, float y, float z) {
    self.SetLocalRotation(LookRotation({x, y, z}));
}

void SetLookAt(Transform& self, float x, float y, float z) {
    self.LookAt({x, y, z});
}

void ResetPRS(Transform& self) {
    self.SetLocalPosition({});
    self.SetLocalRotation({});
    // One, and not the empty braces used above: a scale of zero would shrink the object to
    // nothing.
    self.SetLocalScale(Vec3(1));
}

// Turns an empty search result into a plain number for scripts. It lies far below -500, the lowest
// height that counts as ground, so no real height can be mistaken for it.
float GetHeightByRaycast(Transform&, float x, float z, engine::LayerMask layers) {
    return FindGroundHeight(x, z, layers).value_or(kNoGround);
}

} // namespace TransformExtensions

namespace SceneObjectExtensions {

void SetPosition(engine::SceneObject& self, float x, float y, float z) {
    // The qualified name is needed here and in the two functions below: a plain SetPosition would
    // find the function being defined, which takes a scene object.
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
    // This is the transform's own SetPosition, which works in the world, not the extension of that
    // name, which is local. Under an unturned, unscaled parent at (5, 0, 0) the local position
    // becomes (-5, 0, 0), where ResetPRS would give (0, 0, 0).
    self.GetTransform().SetPosition({});
    self.GetTransform().SetRotation({});
}

} // namespace SceneObjectExtensions

void ExportPlacement(binding::Exports& lua) {
    lua.Extend<engine::Transform>()
        .Method<&TransformExtensions::SetPosition>("SetPosition")
        .Describe("Sets the position relative to the parent.", "x, y, z")
        .Method<&TransformExtensions::GetPosition>("GetPosition")
        .Describe("The position relative to the parent, as three numbers.")
        .Method<&TransformExtensions::SetPositionX>("SetPositionX")
        .Describe("Sets x of the position relative to the parent.", "x")
        .Method<&TransformExtensions::SetPositionY>("SetPositionY")
        .Describe("Sets y of the position relative to the parent.", "y")
        .Method<&TransformExtensions::SetPositionZ>("SetPositionZ")
        .Describe("Sets z of the position relative to the parent.", "z")
        .Method<&TransformExtensions::SetGlobalPosition>("SetGlobalPosition")
        .Describe("Sets the position in the world.", "x, y, z")
        .Method<&TransformExtensions::GetGlobalPosition>("GetGlobalPosition")
        .Describe("The position in the world, as three numbers.")
        .Method<&TransformExtensions::SetScale>("SetScale")
        .Describe("Sets the scale relative to the parent.", "x, y, z")
        .Method<&TransformExtensions::GetScale>("GetScale")
        .Describe("The scale relative to the parent, as three numbers.")
        .Method<&TransformExtensions::SetRotation>("SetRotation")
        .Describe("Sets the rotation relative to the parent, as angles in degrees.", "x, y, z")
        .Method<&TransformExtensions::GetRotation>("GetRotation")
        .Describe("The rotation relative to the parent, as three angles in degrees.")
        .Method<&TransformExtensions::SetGlobalRotation>("SetGlobalRotation")
        .Describe("Sets the rotation in the world, as angles in degrees.", "x, y, z")
        .Method<&TransformExtensions::GetGlobalRotation>("GetGlobalRotation")
        .Describe("The rotation in the world, as three angles in degrees.")
        .Method<&TransformExtensions::SetLookDir>("SetLookDir")
        .Describe("Turns the object to face a direction of its parent's space.", "x, y, z")
        .Method<&TransformExtensions::SetLookAt>("SetLookAt")
        .Describe("Turns the object to face a point of the world.", "x, y, z")
        .Method<&TransformExtensions::ResetPRS>("ResetPRS")
        .Describe("Puts the object back at its parent's origin, unturned and unscaled.")
        .Method<&TransformExtensions::GetHeightByRaycast>("GetHeightByRaycast")
        .Describe("The height of the ground at (x, z) on the layers of the mask, between 1000 and -500, or -9999 "
                  "without ground.",
                  "x, z, layerMask");

    // The three setters mean the same on an object as on its transform. Reset differs from
    // ResetPRS: it also activates the object, and it works in the world except for the scale.
    lua.Extend<engine::SceneObject>()
        .Method<&SceneObjectExtensions::SetPosition>("SetPosition")
        .Describe("Sets the position of the object's transform relative to its parent.", "x, y, z")
        .Method<&SceneObjectExtensions::SetScale>("SetScale")
        .Describe("Sets the scale of the object's transform relative to its parent.", "x, y, z")
        .Method<&SceneObjectExtensions::SetRotation>("SetRotation")
        .Describe("Sets the rotation of the object's transform relative to its parent, in degrees.", "x, y, z")
        .Method<&SceneObjectExtensions::Reset>("Reset")
        .Describe("Makes the object active, unscaled and at the origin of the world.");
}

} // namespace vantor
