#pragma once

#include "engine/world/Component.h"

namespace vantor {

/// Turns a light about the vertical with the main camera, so that the roles are always lit from the same side.
class BindLightToCamera final : public engine::Component {
public:
    /// Added to the camera's yaw.
    float YOffset = -25;

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnUpdate() override;

    engine::Ref<engine::Transform> mMainCamera;
};

} // namespace vantor
