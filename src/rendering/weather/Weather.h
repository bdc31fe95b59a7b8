#pragma once

#include "rendering/state/CmdBehaviour.h"
#include "rendering/weather/RippleField.h"

namespace vantor::engine {
class Texture2D;
}

namespace vantor {

/// Rain or snow for one camera; rain wins if both are on. The scene's shaders do the wetting and whitening from the
/// values that it publishes. Changed fields are noticed after the frame, except SnowEnable and SnowColor alone.
class Weather final : public CmdBehaviour {
public:
    bool RainEnable = false;
    float SpePower = 0.5f;
    /// How wet the ground has become.
    float Process = 0.5f;
    float Gloss = 0.5f;
    /// The share of a ripple that outlasts each step.
    float Damping = 0.95f;

    bool SnowEnable = false;
    float SnowPower = 0.5f;
    engine::Ref<engine::Texture2D> SnowTex;
    Color SnowColor{0.8f, 0.8f, 0.8f, 1};

    /// The published vectors. A map chooses x, y and z of GlobalWeather and y of GlobalSnow; the rest follows from the
    /// fields above.
    Vec4 GlobalRain;
    Vec4 GlobalWeather;
    Vec4 GlobalSnow;

    /// The side of the ripple textures. Changing it on a running component unbinds that until it is enabled again.
    int TextureSize = 128;
    /// Which of the two ripple textures holds the current heights, modulo 2.
    int Perview = 0;

    /// Looks for the ripple shaders among all that are loaded.
    void OnEnabled() override;

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void FixDataEnable(ShaderCmd& cmd) override;
    void FixDataDisable(ShaderCmd& cmdEnd) override;
    void OnDisabled() override;
    bool IsDirty() override;

    void OnUpdate() override;
    void OnDestroy() override { OnDisabled(); }

    void FindShadersInBundle();
    void UpdateRain();

    // As they were at the last recording.
    bool mOldRainEnable = false;
    Vec4 mOldGlobalRain{1};
    Vec4 mOldGlobalWeather{1};
    Vec4 mOldGlobalSnow;

    engine::Ref<engine::Shader> mShader;
    engine::Ref<engine::Shader> mBumpShader;
    RippleField mRipples;
    /// Since the last ripple step.
    float mCurTime = 0;
};

} // namespace vantor
