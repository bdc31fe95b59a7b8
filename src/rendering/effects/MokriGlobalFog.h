#pragma once

#include "base/Color.h"
#include "engine/render/RenderListeners.h"
#include "rendering/effects/MokriPostEffectsBase.h"

namespace vantor::engine {
class Mesh;
}

namespace vantor {

/// Adds distance and height fog to its camera's finished image. The shader gets the depth texture, and in the second
/// texture coordinates the ray from the eye to the far plane, from which it finds each pixel's place in the world.
class MokriGlobalFog final : public MokriPostEffectsBase, public engine::ImageEffect {
public:
    Color FogColor = kClear;
    /// Without one, the effect disables itself.
    engine::Ref<engine::Shader> FogShader;
    float SkyRotation = 0;
    bool UseRadialDistance = true;
    float FogHeight = 0;
    float FogDensity = 0.1f;
    bool UseDistanceFog = false;
    bool UseHeightFog = true;

    /// While off, the image passes through.
    void DisplayEffect(bool yes) { mDisplayEffect = yes; }
    bool IsEffectDisplay() const { return mDisplayEffect; }

    bool CheckResources() override;
    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) override;
    void OnDisable() override;

    void SetProperties(const Vec3& eye) const;
    void BuildQuad(const engine::Camera& camera);

    bool mDisplayEffect = true;
    engine::Ref<engine::Material> mFogMaterial;
    engine::Ref<engine::Mesh> mQuad;
};

} // namespace vantor
