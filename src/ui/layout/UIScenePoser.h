#pragma once

#include "base/Math.h"
#include "engine/world/Component.h"

namespace vantor {

/// Keeps the anchored position of its rectangle at the screen pixel where the main camera sees a point of the world.
class UIScenePoser : public engine::Component {
public:
    void SetPosition(float x, float y, float z) { mWorldPos = {x, y, z}; }
    /// Off at first.
    void SetEnable(bool enable);

    void ListFields(engine::FieldVisitor& fields) override;
    void OnFieldsSet() override { SetEnable(mEnable); }

private:
    void OnUpdate() override;

    Vec3 mWorldPos;
    bool mEnable = false;
};

} // namespace vantor
