/*
 * Places a name plate above its target in the late update and scales it with its depth from the
 * camera. The rotation is settled first, because the scale is measured along the plate's forward
 * direction.
 */
#include "scene/components/FollowTarget.h"

#include "engine/world/FieldVisitor.h"
#include "engine/world/SceneObject.h"
#include "scene/components/Billboard.h"

namespace vantor {

void FollowTarget::ListFields(engine::FieldVisitor& fields) {
    fields("mTarget", mTarget);
    fields("mOffset", mOffset);
    fields("mOffsetExt", mOffsetExt);
    fields("mFollowRotation", mFollowRotation);
    fields("mFollowScale", mFollowScale);
    fields("isScale", isScale);
    fields("mEnable", mEnable);
}

void FollowTarget::OnStart() {
    mBillboard = GetComponent<Billboard>();
}

void FollowTarget::OnLateUpdate() {
    if (!mEnable || !mTarget || !mBillboard || !mBillboard->FollowCameraTransform || defaultDistance == 0)
        return;
    engine::Transform& transform = GetTransform();
    if (mFollowRotation)
        transform.SetRotation(mTarget->GetRotation());

    const Vec3 eye = mBillboard->FollowCameraTransform->GetLocalPosition();
    const Vec3 anchor = mTarget->GetPosition() + mOffset;
    // With a defaultDistance of 10 and the camera 20 away on the ground, mOffsetExt is added twice
    // over.
    const Vec3 position = anchor + mOffsetExt * (glm::length(Horizontal(anchor - eye)) / defaultDistance);
    transform.SetPosition(position);

    // Uses the depth along the forward axis, not the straight distance: a depth of 25 with a
    // defaultDistance of 10 gives a scale of 2.5.
    const float scale = std::abs(glm::dot(transform.GetForward(), eye - position)) / defaultDistance;
    transform.SetLocalScale({scale, scale, 1});
}

} // namespace vantor
