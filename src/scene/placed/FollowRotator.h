#pragma once

#include "base/Math.h"
#include "engine/world/Component.h"

namespace vantor {

/// Points its object back along the way it has just come, as a trail does.
class FollowRotator : public engine::Component {
private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Vec3 mPrevious;
};

} // namespace vantor
