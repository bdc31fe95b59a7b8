/*
 * Turns the object a little on each update, by the speed times the frame's duration, either in
 * place or around a centre fixed at the start.
 */
#include "scene/components/RotationCtrl.h"

#include "engine/world/FieldVisitor.h"
#include "engine/world/Time.h"

namespace vantor {

void RotationCtrl::ListFields(engine::FieldVisitor& fields) {
    fields("_Axis", mAxis);
    fields("_RotationSpeed", mRotationSpeed);
    fields("_Revolution", mRevolution);
    fields("_RevolutionPoint", mRevolutionPoint);
}

void RotationCtrl::OnStart() {
    if (mRevolutionPoint)
        mCenter = mRevolutionPoint->GetPosition();
}

void RotationCtrl::OnUpdate() {
    engine::Transform& transform = GetTransform();
    const Quat turn = AngleAxis(mRotationSpeed * engine::Time::GetDeltaTime(), mAxis);
    if (mRevolution) {
        // Turning both the offset and the rotation keeps the same side of the object towards the
        // centre.
        transform.SetPosition(mCenter + turn * (transform.GetPosition() - mCenter));
        transform.SetRotation(turn * transform.GetRotation());
    } else {
        // Multiplying on the right makes the axis the object's own; on the left it would be the
        // parent's.
        transform.SetLocalRotation(transform.GetLocalRotation() * turn);
    }
}

} // namespace vantor
