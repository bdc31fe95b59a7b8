#pragma once

// Small components for a scene that shows off the grass. No map uses them.

#include "base/Math.h"
#include "engine/world/Component.h"

namespace vantor::engine {
class Light;
class Material;
} // namespace vantor::engine

namespace vantor::skarn_grass {

/// Names the scene's light.
class DemoLightCtrl final : public engine::Component {
public:
    engine::Ref<engine::Light> DemoLight;

    void ListFields(engine::FieldVisitor& fields) override;
};

/// Walks its object round where it started, swinging in and out, so that it wades through the grass.
class MoveRole final : public engine::Component {
public:
    float Radius = 10;
    /// Degrees a second round the centre, and radians a second of the swing.
    float Speed = 78;
    float Speed2 = 1;

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    Vec3 mCenter;
    double mStartTime = 0;
};

/// When enabled, gives a material the loaded shader of that name, if there is one.
class SwitchShader final : public engine::Component {
public:
    engine::Ref<engine::Material> Target;
    std::string ShaderName;

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnEnable() override;
};

} // namespace vantor::skarn_grass
