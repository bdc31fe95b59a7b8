#pragma once

#include "engine/world/Component.h"

#include <vector>

namespace vantor::engine {
class Material;
class RenderTexture;
class Shader;
} // namespace vantor::engine

namespace vantor {

/// Base of the image effects. It checks what the device can do, and disables the effect rather than fail. It owns the
/// materials that it makes.
class MokriPostEffectsBase : public engine::Component {
public:
    /// Makes sure that the effect has what it needs, and says whether it can run.
    virtual bool CheckResources();

    /// With `needDepth`, also asks the camera on its object for a depth texture.
    bool CheckSupport(bool needDepth = false, bool needHdr = false);
    /// OpenGL ES 3.0 has no compute shaders.
    bool Dx11Support() const { return false; }

    /// `material` if it uses the shader already; else a new one, and the old one is destroyed if it was made here.
    /// Null for a missing or unsupported shader, which the first form answers by disabling the effect.
    engine::Material* CheckShaderAndCreateMaterial(engine::Shader* shader, engine::Material* material);
    engine::Material* CreateMaterial(engine::Shader* shader, engine::Material* material);

    /// Draws a frame one pixel wide along the edges of the target.
    static void DrawBorder(engine::RenderTexture& target, engine::Material& material);

protected:
    bool IsSupported() const { return mIsSupported; }
    void NotSupported();
    void ReportAutoDisable() const;

    void OnEnable() override { mIsSupported = true; }
    void TearDown() override;

private:
    void OnStart() override { CheckResources(); }
    std::string Describe() const;

    bool mIsSupported = true;
    std::vector<engine::Ref<engine::Material>> mMaterials;
};

} // namespace vantor
