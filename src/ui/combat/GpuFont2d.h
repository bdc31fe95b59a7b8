#pragma once

#include "engine/world/Component.h"

#include <vector>

namespace vantor {

namespace engine {
class AnimatorController;
}
class GPUFont;
class SkarnFontManager;

/// Where scripts start combat numbers.
class GpuFont2d final : public engine::Component {
public:
    /// Without one, the manager on the same object.
    engine::Ref<SkarnFontManager> mgr;
    /// The ways a number can move.
    std::vector<engine::Ref<engine::AnimatorController>> controllers;

    void Start();

    /// Throws Error without a manager, or for an animation type that is no index of `controllers`.
    void CreateFont(float x, float y, float z, int type, int headerId, int value, int animationType, bool showSign);
    /// Takes the carrier that the next number will have.
    void TakeCarrier();

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnStart() override { Start(); }

    engine::Ref<GPUFont> mGpuFont;
};

} // namespace vantor
