/*
 * Turns the object step by step towards the direction given to SetLookAt, which also asks for
 * updates. Once the turn has ended, the next update withdraws that request, so an idle object
 * costs nothing.
 */
#include "scene/components/MoveObj.h"

#include "engine/world/FieldVisitor.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"

namespace vantor {

void MoveObj::ListFields(engine::FieldVisitor& fields) {
    fields("_speed", mSpeed);
    fields("_maxSpeed", mMaxSpeed);
    fields("_enable", mEnable);
    fields("_useSmooth", mUseSmooth);
    fields("_minAngle", mMinAngle);
}

void MoveObj::SetLookAt(float x, float z) {
    // Repeating the same direction every frame is cheap and does not restart a finished turn.
    if (mForword == Vec3(x, 0, z))
        return;
    mForword = {x, 0, z};
    mIsRotate = true;
    SetPhaseWanted(engine::Phase::Update, true);
}

void MoveObj::OnUpdate() {
    if (!mIsRotate)
        return SetPhaseWanted(engine::Phase::Update, false);
    // The turn stays pending while disabled, and goes on when enabled again.
    if (!mEnable)
        return;
    engine::Transform& transform = GetTransform();
    const Quat goal = LookRotation(mForword);
    const float angle = AngleBetween(Horizontal(transform.GetForward()), mForword);
    if (angle < mMinAngle) {
        transform.SetLocalRotation(goal);
        mIsRotate = false;
        return;
    }
    // With the default speeds, an angle of 90 gives a smoothstep of 0.5 and so 810 degrees a
    // second.
    const float rate = mUseSmooth ? Lerp(mSpeed, mMaxSpeed, glm::smoothstep(0.0f, 180.0f, angle)) : mSpeed;
    transform.SetLocalRotation(RotateTowards(transform.GetLocalRotation(), goal, rate * engine::Time::GetDeltaTime()));
}

} // namespace vantor
