#pragma once

#include "engine/world/Transform.h"

namespace vantor {

/// Keeps its object turned the same way as a camera, so that a flat sign always faces the player.
class Billboard : public engine::Component {
public:
    engine::Ref<engine::Transform> FollowCameraTransform;

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnUpdate() override;
};

} // namespace vantor
