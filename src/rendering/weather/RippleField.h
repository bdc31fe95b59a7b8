#pragma once

#include "engine/world/Ref.h"

#include <array>

namespace vantor::engine {
class Material;
class RenderTexture;
class Shader;
} // namespace vantor::engine

namespace vantor {

/// Ripples on a tiling patch of water, simulated on the graphics device in two height textures that take turns. It
/// owns its textures and materials from Prepare until Release.
class RippleField {
public:
    /// Throws Error for a size that no texture can have.
    void Prepare(engine::Shader& stepShader, engine::Shader& bumpShader, int size);
    void Release();

    /// False again once a shader's bundle has been unloaded.
    bool IsReady() const;
    int GetSize() const;

    /// Works out the other height texture from number `current`, 0 or 1, and returns the normals of `current`.
    engine::RenderTexture& Step(int current, float damping);

private:
    std::array<engine::Ref<engine::RenderTexture>, 2> mRts;
    engine::Ref<engine::RenderTexture> mBump;
    engine::Ref<engine::Material> mEffectMat;
    engine::Ref<engine::Material> mBumpMat;
};

} // namespace vantor
