#pragma once

#include "engine/render/RenderListeners.h"
#include "rendering/effects/MokriPostEffectsBase.h"

namespace vantor {

/// Leaves trails by blending each image into those before it, and holds the game to a frame rate that they hide.
class MotionBlur final : public MokriPostEffectsBase, public engine::ImageEffect {
public:
    /// Blends _MainTex over its target by _Factor.
    engine::Ref<engine::Shader> BlendShader;
    float Factor = 0.5f;
    int Fps = 30;

    bool CheckResources() override;
    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnUpdate() override;
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) override;
    void OnDisable() override;

    engine::Ref<engine::Material> mMaterial;
    engine::Ref<engine::RenderTexture> mTrail;
    bool mToldOfRate = false;
};

} // namespace vantor
