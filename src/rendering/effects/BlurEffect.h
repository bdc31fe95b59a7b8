#pragma once

#include "engine/render/RenderListeners.h"
#include "rendering/effects/MokriPostEffectsBase.h"

namespace vantor {

/// Blurs its camera's image with the two passes of "Hidden/Skarn/Blur", which must be loaded.
class BlurEffect final : public MokriPostEffectsBase, public engine::ImageEffect {
public:
    bool CheckResources() override;

private:
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) override;

    engine::Ref<engine::Shader> mShader;
    engine::Ref<engine::Material> mMaterial;
};

} // namespace vantor
