#pragma once

#include "engine/world/Component.h"

namespace vantor::engine {
class Camera;
}

namespace vantor {

/// Base of components that want to hear a camera render without sitting on its object. While enabled it keeps a
/// hidden component there that passes the notifications on.
class CameraBehaviour : public engine::Component {
public:
    /// Null means the main camera; where there is none either, the component disables itself.
    void SetCamera(engine::Camera* camera);

    void ListFields(engine::FieldVisitor& fields) override;

protected:
    virtual void CameraOnPreRender() = 0;
    virtual void CameraOnPostRender() = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    class CamraEventCmd;

    engine::Ref<engine::Camera> mCamera;
    engine::Ref<CamraEventCmd> mForwarder;
};

} // namespace vantor
