/*
 * Publishes rain or snow to the global shader state and keeps the ripple simulation running while
 * it rains. OnUpdate finds the shaders, keeps the ripple textures at the wanted size and sets the
 * weather texture. IsDirty packs the plain fields into the three vectors, and FixDataEnable writes
 * those vectors into a command, so it relies on IsDirty having run. The ripple step takes its
 * damping from the same packed vector.
 */
#include "rendering/weather/Weather.h"

#include "base/Random.h"
#include "engine/render/BuiltIn.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/Texture2D.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/Time.h"
#include "rendering/state/LoadedShader.h"
#include "rendering/state/ShaderIds.h"

namespace vantor {

using namespace engine;

namespace {

constexpr std::string_view kShaderBundle = "shader/ta.ab";
constexpr std::string_view kStepShader = "Hidden/DynWaterImageEffect";
constexpr std::string_view kBumpShader = "Hidden/WaterBump";
constexpr float kStepInterval = 0.05f;

bool IsSame(const Vec4& a, const Vec4& b) {
    // Compares the squared distance, so vectors less than 0.00001 apart count as equal. A change
    // of 0.001 in one component gives 0.000001, which is well above the limit.
    return glm::dot(a - b, a - b) < 1e-10f;
}

} // namespace

void Weather::ListFields(FieldVisitor& fields) {
    // The names are keys of their own and differ from some members, as "_Damping" does, so
    // renaming a member need not change them.
    CmdBehaviour::ListFields(fields);
    fields("rainEnable", RainEnable);
    fields("spePower", SpePower);
    fields("process", Process);
    fields("gloss", Gloss);
    fields("_Damping", Damping);
    fields("snowEnable", SnowEnable);
    fields("snowPower", SnowPower);
    fields("snowTex", SnowTex);
    fields("_SnowColor", SnowColor);
    fields("globalRain", GlobalRain);
    fields("globalWeather", GlobalWeather);
    fields("globalSnow", GlobalSnow);
    fields("textureSize", TextureSize);
    fields("shader", mShader);
    fields("bumpShader", mBumpShader);
    fields("perview", Perview);
}

void Weather::FixDataEnable(ShaderCmd& cmd) {
    if (!RainEnable && !SnowEnable)
        return;
    const ShaderIds& ids = ShaderIds::Get();
    cmd.EnableShaderKeyword(ids.globalWeather);
    // Both kinds of weather share the keyword and weatherParams. The type, 0 for rain and 1 for
    // snow, tells which vector weatherParams holds.
    cmd.SetGlobalInt(ids.weatherType, RainEnable ? 0 : 1);
    if (RainEnable) {
        cmd.SetGlobalVector(ids.weatherParams2, GlobalRain);
        cmd.SetGlobalVector(ids.weatherParams, GlobalWeather);
    } else {
        cmd.SetGlobalVector(ids.weatherParams, GlobalSnow);
        cmd.SetGlobalColor(ids.snowColor, SnowColor);
    }
}

void Weather::FixDataDisable(ShaderCmd& cmdEnd) {
    // Repeats the condition of FixDataEnable, so the keyword is turned off just where it was
    // turned on.
    if (RainEnable || SnowEnable)
        cmdEnd.DisableShaderKeyword(ShaderIds::Get().globalWeather);
}

void Weather::OnEnabled() {
    if (!mShader)
        mShader = Shader::Find(kStepShader);
    if (!mBumpShader)
        mBumpShader = Shader::Find(kBumpShader);
}

void Weather::OnDisabled() {
    // Turns the keyword off in the global state itself, without a recorded command. The shader
    // references stay, so a later OnUpdate can prepare the ripples again.
    ShaderGlobals::Get().keywords.Disable(ShaderIds::Get().globalWeather);
    mRipples.Release();
}

bool Weather::IsDirty() {
    // On the first call x is 0.2 against the old 1, so the first comparison finds a change.
    GlobalRain = {0.2f, Damping, Process, Gloss};
    GlobalWeather.w = SpePower;
    GlobalSnow = {1 - SnowPower, GlobalSnow.y, SnowPower, 1};
    if (RainEnable == mOldRainEnable && IsSame(GlobalRain, mOldGlobalRain) &&
        IsSame(GlobalWeather, mOldGlobalWeather) && IsSame(GlobalSnow, mOldGlobalSnow))
        return false;
    // The old values move only when a change is reported. A slow drift therefore adds up against
    // them until it passes the limit.
    mOldRainEnable = RainEnable;
    mOldGlobalRain = GlobalRain;
    mOldGlobalWeather = GlobalWeather;
    mOldGlobalSnow = GlobalSnow;
    return true;
}

void Weather::OnUpdate() {
    FindShadersInBundle();
    // Size is asked only of a ready field, as GetSize needs a texture. After a release the field
    // is not ready, so the next test prepares it at the new size in the same update.
    if (mRipples.IsReady() && mRipples.GetSize() != TextureSize) {
        Unbind();
        mRipples.Release();
    }
    if (!mRipples.IsReady() && mShader && mBumpShader)
        mRipples.Prepare(*mShader, *mBumpShader, TextureSize);

    if (RainEnable)
        UpdateRain();
    else if (SnowEnable)
        ShaderGlobals::Get().properties.SetTexture(ShaderIds::Get().weatherTex,
                                                   SnowTex ? SnowTex.Get() : &BuiltIn::GetBlackTexture());
}

void Weather::FindShadersInBundle() {
    if (!mShader)
        mShader = GetLoadedShader(kShaderBundle, kStepShader);
    if (!mBumpShader)
        mBumpShader = GetLoadedShader(kShaderBundle, kBumpShader);
}

void Weather::UpdateRain() {
    mCurTime += Time::GetDeltaTime();
    if (mCurTime <= kStepInterval || !mRipples.IsReady())
        return;
    // The excess is dropped, not carried over. With frames of 0.016 seconds the sum reaches 0.064
    // on the fourth, so a step comes every fourth frame. Time also gathers while the ripples are
    // not ready.
    mCurTime = 0;

    const ShaderIds& ids = ShaderIds::Get();
    PropertyBlock& globals = ShaderGlobals::Get().properties;
    globals.SetVector(ids.hitParams, {RandomFloat(0, 1), RandomFloat(0, 1), 0.01f, 1});
    Perview &= 1; // Unlike a remainder, this is 0 or 1 for a negative number too.
    // Step reads texture Perview and writes the other, so the increment makes the texture just
    // written current: 0 becomes 1, then 1 becomes 2, which the mask turns back to 0.
    globals.SetTexture(ids.weatherTex, &mRipples.Step(Perview++, GlobalRain.y));
}

} // namespace vantor
