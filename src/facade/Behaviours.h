#pragma once

// The small components that move or dress a model, driven through its transform.

#include "binding/Forward.h"
#include "facade/Forwarding.h"
#include "scene/components/Billboard.h"
#include "scene/components/FollowTarget.h"
#include "scene/components/ModelExtend.h"
#include "scene/components/MoveObj.h"
#include "scene/components/RotationCtrl.h"

namespace vantor {

namespace TransformExtensions {

using engine::Transform;

inline constexpr auto GetPartWithName = Forward<Transform, &ModelExtend::GetPartWithName>;
/// On the skinned renderer if there is one, which then needs a parent; else on the mesh filter.
void SetMesh(Transform& self, engine::Mesh* mesh);
void ClearTrailRender(Transform& self);
void SetClothEnabled(Transform& self, bool enabled);

MoveObj& AddMoveObj(Transform& self);
/// Adds a source of weight 0, for the script to turn up.
void AddLookAtConstraint(Transform& self, Transform* target);

void SetFollowTarget(Transform& self, Transform* target);
void SetFollowTarget(Transform& self, Transform* target, bool followRotation, bool followScale);
inline constexpr auto SetFollowEnable = Assign<Transform, &FollowTarget::mEnable, Lookup::GetOrAdd>;
inline constexpr auto SetFollowTargetOffset = Forward<Transform, &FollowTarget::SetOffset>;
inline constexpr auto SetFollowTargetOffsetExt = Forward<Transform, &FollowTarget::SetOriginOff>;
inline constexpr auto SetBillboardCameraTransform = Assign<Transform, &Billboard::FollowCameraTransform>;

RotationCtrl& AddRotaionCtrl(Transform& self, float speed);
RotationCtrl& AddRotaionCtrlWithAxis(Transform& self, float speed, float x, float y, float z);
inline constexpr auto SetRotationSpeed = Forward<Transform, &RotationCtrl::SetRotationSpeed, Lookup::ActiveSubtree>;
RotationCtrl* GetRotaionCtrl(Transform& self);

} // namespace TransformExtensions

void ExportBehaviours(binding::Exports& lua);

} // namespace vantor
