#pragma once

#include "rendering/diagnostics/CameraBehaviour.h"

namespace vantor::engine {
class CommandBuffer;
class Material;
} // namespace vantor::engine

namespace vantor {

/// Shows on a device whether command buffers work: draws a quad where its object stands, after the camera's image
/// effects.
class TestCmdBuffer final : public CameraBehaviour {
public:
    /// Without one the quad is white.
    engine::Ref<engine::Material> QuadMaterial;

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void CameraOnPreRender() override;
    void CameraOnPostRender() override {}
    void OnDisable() override;

    engine::Ref<engine::CommandBuffer> mBuffer;
};

} // namespace vantor
