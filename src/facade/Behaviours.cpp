/*
 * Gives scripts the small components that move or dress a model, by way of its transform. The
 * setters fall into two groups: some act on components that are already there, others add the
 * component first, so a script need not prepare the object. The Add functions can be called again,
 * since they reuse a component that exists and only set it anew. ExportBehaviours binds them all,
 * with the header's forwarders, as methods of Transform.
 */
#include "facade/Behaviours.h"

#include "binding/Exports.h"
#include "engine/animation/LookAtConstraint.h"
#include "engine/animation/SpringBone.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace vantor {

namespace TransformExtensions {

void SetMesh(Transform& self, engine::Mesh* mesh) {
    // The skinned renderer takes precedence: if the object has one, a mesh filter beside it is
    // left alone.
    auto* skinned = LookUp<engine::SkinnedMeshRenderer>(self);
    if (!skinned)
        return Forward<Transform, &engine::MeshFilter::SetMesh>(self, mesh);
    // Checked before anything is changed, so the error leaves both the mesh and the model as they
    // were.
    if (!self.GetParent())
        throw Error("the skinned mesh '{}' has no model above it", self.GetName());
    // Switching the model off and on makes its animator start over with the new mesh.
    engine::SceneObject& model = self.GetParent()->GetSceneObject();
    // The order matters: the mesh is exchanged while the model is off, so that switching it on
    // makes the animator start with the new mesh already in place.
    model.SetActive(false);
    skinned->SetMesh(mesh);
    model.SetActive(true);
}

// Trails on inactive objects are passed over and keep their points.
void ClearTrailRender(Transform& self) {
    WithEach<engine::TrailRenderer>(self, engine::Search::Active, [](auto& trail) { trail.Clear(); });
}

// Reaches only bones whose objects are active at the time of the call. A bone on an object that is
// switched on later still has the setting it had before.
void SetClothEnabled(Transform& self, bool enabled) {
    WithEach<engine::SpringBone>(self, engine::Search::Active, [&](auto& bone) { bone.SetEnabled(enabled); });
}

// A second call returns the same mover and switches it back on if it had been turned off.
MoveObj& AddMoveObj(Transform& self) {
    auto& mover = self.GetSceneObject().GetOrAddComponent<MoveObj>();
    mover.SetEnable(true);
    return mover;
}

void AddLookAtConstraint(Transform& self, Transform* target) {
    // The 0 is the weight of the new source, so the target has no pull until a script raises it.
    // The constraint is reused but the source is not: calling this twice adds two sources.
    Forward<Transform, &engine::LookAtConstraint::AddSource, Lookup::GetOrAdd>(self, target, 0);
}

void SetFollowTarget(Transform& self, Transform* target) {
    // Passing false for both also turns off rotation and scale on a follower that had them on, so
    // this form is no way to change the target alone.
    SetFollowTarget(self, target, false, false);
}

void SetFollowTarget(Transform& self, Transform* target, bool followRotation, bool followScale) {
    // Replaces the target and both flags on the object's one follower. Its mEnable flag and its
    // offsets are not touched, so a follower switched off by SetFollowEnable is not switched on
    // here.
    With<FollowTarget, Lookup::GetOrAdd>(self, [&](FollowTarget& follower) {
        follower.mTarget = target;
        follower.mFollowRotation = followRotation;
        follower.mFollowScale = followScale;
    });
}

// Sets the speed only; a control that already exists keeps its axis.
RotationCtrl& AddRotaionCtrl(Transform& self, float speed) {
    auto& rotation = self.GetSceneObject().GetOrAddComponent<RotationCtrl>();
    rotation.SetRotationSpeed(speed);
    return rotation;
}

RotationCtrl& AddRotaionCtrlWithAxis(Transform& self, float speed, float x, float y, float z) {
    // Goes through AddRotaionCtrl, so the control exists and has its speed before the axis is set.
    RotationCtrl& rotation = AddRotaionCtrl(self, speed);
    rotation.SetRotationAxis(x, y, z);
    return rotation;
}

// Searches the active subtree, as SetRotationSpeed does, while AddRotaionCtrl looks at the object
// alone. For an object without a control whose child has one, this returns the child's, but
// AddRotaionCtrl would add a second one to the object.
RotationCtrl* GetRotaionCtrl(Transform& self) {
    return LookUp<RotationCtrl, Lookup::ActiveSubtree>(self);
}

} // namespace TransformExtensions

// Script names must match what scripts call, so the spelling of names such as AddRotaionCtrl is
// part of the interface.
void ExportBehaviours(binding::Exports& lua) {
    using binding::Overload;
    using namespace TransformExtensions;

    // SetFollowTarget has two C++ overloads, so its bare address would be ambiguous. Overload
    // picks each by its signature, and both are bound under one script name. The vertical bar in
    // their description separates the two lists of arguments.
    lua.Extend<Transform>()
        .Method<GetPartWithName>("GetPartWithName")
        .Describe("The model part of that name, from the object's model, or nil.", "name")
        .Method<&SetMesh>("SetMesh")
        .Describe("Gives the object's skinned renderer, or else its mesh filter, a mesh.", "mesh")
        .Method<&ClearTrailRender>("ClearTrailRender")
        .Describe("Clears the points of every trail of the active objects at and below this one.")
        .Method<&SetClothEnabled>("SetClothEnabled")
        .Describe("Switches the spring bones of the active objects at and below this one on or off.", "enabled")
        .Method<&AddMoveObj>("AddMoveObj")
        .Describe("The object's mover, added if it has none, switched on.")
        .Method<&AddLookAtConstraint>("AddLookAtConstraint")
        .Describe(
            "Adds a target of weight 0 to the object's look-at constraint, added if it has none; turn the weight up.",
            "target")
        .Method<Overload<void(Transform&, Transform*)>(&SetFollowTarget),
                Overload<void(Transform&, Transform*, bool, bool)>(&SetFollowTarget)>("SetFollowTarget")
        .Describe("Makes the object follow a target, adding a follower; in rotation and scale too when asked.",
                  "target | target, followRotation, followScale")
        .Method<SetFollowEnable>("SetFollowEnable")
        .Describe("Switches following on or off, adding a follower if there is none.", "enabled")
        .Method<SetFollowTargetOffset>("SetFollowTargetOffset")
        .Describe("Sets where the object keeps from its target.", "x, y, z")
        .Method<SetFollowTargetOffsetExt>("SetFollowTargetOffsetExt")
        .Describe("Sets a further offset, which grows with the distance from the camera.", "x, y, z")
        .Method<SetBillboardCameraTransform>("SetBillboardCameraTransform")
        .Describe("Gives the object's billboard the camera transform that it turns to.", "camera")
        .Method<&AddRotaionCtrl>("AddRotaionCtrl")
        .Describe("The object's rotation control, added if it has none, with a speed in degrees a second.", "speed")
        .Method<&AddRotaionCtrlWithAxis>("AddRotaionCtrlWithAxis")
        .Describe("The same, turning about an axis.", "speed, x, y, z")
        .Method<SetRotationSpeed>("SetRotationSpeed")
        .Describe("Sets the speed of the first rotation control at or below the object.", "speed")
        .Method<&GetRotaionCtrl>("GetRotaionCtrl")
        .Describe("The first rotation control at or below the object, or nil.");
}

} // namespace vantor
