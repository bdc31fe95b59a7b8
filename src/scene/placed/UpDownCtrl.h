#pragma once

#include "base/Math.h"
#include "engine/world/Component.h"

namespace vantor {

/// Bobs its object to and fro along an axis. It follows the real clock, so it goes on while the game is paused.
class UpDownCtrl : public engine::Component {
public:
    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    Vec3 mAxis = kUp;
    float mMoveSpeed = 10;
    float mMaxDistance = 20;
    Vec3 mStart;
};

} // namespace vantor
