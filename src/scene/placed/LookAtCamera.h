#pragma once

#include "engine/world/Component.h"

namespace vantor::engine {
class Camera;
} // namespace vantor::engine

namespace vantor {

/// Turns its object to face the main camera.
class LookAtCamera : public engine::Component {
private:
    void OnUpdate() override;
};

/// The same for any camera, and able to stay upright.
class LooAtCamera : public engine::Component {
public:
    /// Authored content relies on this being the wrong way round: the object stays upright when it is *off*.
    bool yOnly = true;
    /// Empty for the main camera.
    engine::Ref<engine::Camera> cam;

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnUpdate() override;
};

} // namespace vantor
