#pragma once

#include "engine/render/Camera.h"

namespace vantor {

/// Lets the spherical cull distances of the camera on its object be tuned while the game runs.
class CameraCulling final : public engine::Component {
public:
    /// The camera's own at the start. A change reaches the camera in the next update.
    engine::Camera::LayerDistances Distances{};

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Camera::LayerDistances mLastDistances{};
    engine::Ref<engine::Camera> mCamera;
};

} // namespace vantor
