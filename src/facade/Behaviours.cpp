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
    auto* skinned = LookUp<engine::SkinnedMeshRenderer>(self);
    if (!skinned)
        return Forward<Transform, &engine::MeshFilter::SetMesh>(self, mesh);
    if (!self.GetParent())
        throw Error("the skinned mesh '{}' has no model above it", self.GetName());
    // Switching the model off and on makes its animator start over with the new mesh.
    engine::SceneObject& model = self.GetParent()->GetSceneObject();
    model.SetActive(false);
    skinned->SetMesh(mesh);
    model.SetActive(true);
}

void ClearTrailRender(Transform& self) {
    WithEach<engine::TrailRenderer>(self, engine::Search::Active, [](auto& trail) { trail.Clear(); });
}

void SetClothEnabled(Transform& self, bool enabled) {
    WithEach<engine::SpringBone>(self, engine::Search::Active, [&](auto& bone) { bone.SetEnabled(enabled); });
}

MoveObj& AddMoveObj(Transform& self) {
    auto& mover = self.GetSceneObject().GetOrAddComponent<MoveObj>();
    mover.SetEnable(true);
    return mover;
}

void AddLookAtConstraint(Transform& self, Transform* target) {
    Forward<Transform, &engine::LookAtConstraint::AddSource, Lookup::GetOrAdd>(self, target, 0);
}

void SetFollowTarget(Transform& self, Transform* target) {
    SetFollowTarget(self, target, false, false);
}

void SetFollowTarget(Transform& self, Transform* target, bool followRotation, bool followScale) {
    With<FollowTarget, Lookup::GetOrAdd>(self, [&](FollowTarget& follower) {
        follower.mTarget = target;
        follower.mFollowRotation = followRotation;
        follower.mFollowScale = followScale;
    });
}

RotationCtrl& AddRotaionCtrl(Transform& self, float speed) {
    auto& rotation = self.GetSceneObject().GetOrAddComponent<RotationCtrl>();
    rotation.SetRotationSpeed(speed);
    return rotation;
}

RotationCtrl& AddRotaionCtrlWithAxis(Transform& self, float speed, float x, float y, float z) {
    RotationCtrl& rotation = AddRotaionCtrl(self, speed);
    rotation.SetRotationAxis(x, y, z);
    return rotation;
}

RotationCtrl* GetRotaionCtrl(Transform& self) {
    return LookUp<RotationCtrl, Lookup::ActiveSubtree>(self);
}

} // namespace TransformExtensions

void ExportBehaviours(binding::Exports& lua) {
    using binding::Overload;
    using namespace TransformExtensions;

    lua.Extend<Transform>()
        .Method<GetPartWithName>("GetPartWithName")
        .Method<&SetMesh>("SetMesh")
        .Method<&ClearTrailRender>("ClearTrailRender")
        .Method<&SetClothEnabled>("SetClothEnabled")
        .Method<&AddMoveObj>("AddMoveObj")
        .Method<&AddLookAtConstraint>("AddLookAtConstraint")
        .Method<Overload<void(Transform&, Transform*)>(&SetFollowTarget),
                Overload<void(Transform&, Transform*, bool, bool)>(&SetFollowTarget)>("SetFollowTarget")
        .Method<SetFollowEnable>("SetFollowEnable")
        .Method<SetFollowTargetOffset>("SetFollowTargetOffset")
        .Method<SetFollowTargetOffsetExt>("SetFollowTargetOffsetExt")
        .Method<SetBillboardCameraTransform>("SetBillboardCameraTransform")
        .Method<&AddRotaionCtrl>("AddRotaionCtrl")
        .Method<&AddRotaionCtrlWithAxis>("AddRotaionCtrlWithAxis")
        .Method<SetRotationSpeed>("SetRotationSpeed")
        .Method<&GetRotaionCtrl>("GetRotaionCtrl");
}

} // namespace vantor
