/*
 * Sets the object's local position on a sine about where it was at the start.
 */
#include "scene/placed/UpDownCtrl.h"

#include "engine/world/FieldVisitor.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"

namespace vantor {

void UpDownCtrl::ListFields(engine::FieldVisitor& fields) {
    fields("_Axis", mAxis);
    fields("_MoveSpeed", mMoveSpeed);
    fields("_MaxDistance", mMaxDistance);
}

void UpDownCtrl::OnStart() {
    mStart = GetTransform().GetLocalPosition();
}

void UpDownCtrl::OnUpdate() {
    // A zero distance would mean dividing by zero below.
    if (mMaxDistance == 0)
        return;
    constexpr double kRoughTurn = 6.28; // Content is timed to this rather than to two pi.
    // A cycle covers the distance four times, out and back on both sides: 4 * 20 at speed 10 takes
    // 8 seconds.
    const double cycles = engine::Time::GetRealTime() * mMoveSpeed / (4.0 * mMaxDistance);
    const auto swing = static_cast<float>(std::sin(cycles * kRoughTurn));
    GetTransform().SetLocalPosition(mStart + Normalized(mAxis) * swing * mMaxDistance);
}

} // namespace vantor
