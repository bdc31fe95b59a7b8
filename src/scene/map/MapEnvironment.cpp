/*
 * Copies the stored lighting and camera records into the engine's settings and components. Render
 * settings and the main light are written in place. The volume, the layer and the weather are
 * removed from the camera and added anew if the map wants them, so no values carry over from the
 * last map. Height fog differs: its component is kept and switched on or off. MapDesc calls these
 * methods and supplies what needs an asset lookup, such as the post-processing resources.
 */
#include "scene/map/MapEnvironment.h"

#include "engine/render/Camera.h"
#include "engine/render/Cubemap.h"
#include "engine/render/PostProcess.h"
#include "engine/render/Texture2D.h"
#include "engine/world/SceneObject.h"
#include "rendering/effects/ExponentialHeightFogCtrl.h"
#include "rendering/weather/Weather.h"

namespace vantor {
namespace {

// Gives the camera a fresh T, or null if the map wants none; either way the old one goes. Callers
// must test the result before they write to it.
template <class T>
T* Replace(engine::Camera& camera, bool isWanted) {
    // The old component is destroyed at once, before the new one is added, so the two are not on
    // the camera together and a later GetComponent does not find the old one.
    if (T* old = camera.GetComponent<T>())
        DestroyNow(*old);
    return isWanted ? &camera.GetSceneObject().AddComponent<T>() : nullptr;
}

} // namespace

void MapRenderSettings::ApplyTo(engine::RenderSettings& settings) const {
    settings.fog = mFog;
    settings.fogMode = mFogMode;
    settings.fogStartDistance = mFogStartDistance;
    settings.fogEndDistance = mFogEndDistance;
    settings.fogColor = mFogColor;
    settings.fogDensity = mFogDensity;

    settings.defaultReflectionMode = mReflectionMode;
    // Only the value that the mode uses is written. The other keeps what an earlier map set, which
    // matters to code that changes the mode by itself.
    if (mReflectionMode == engine::ReflectionMode::Custom)
        settings.customReflection = mCubemap;
    else
        settings.defaultReflectionResolution = mResolution;
    settings.reflectionBounces = mBounces;

    settings.subtractiveShadowColor = mShadowColor;
    settings.ambientIntensity = mIntensity;
    settings.ambientSkyColor = mSkyColor;
    settings.ambientMode = mAmbientMode;
    // The sky color is written in every mode, but these two only for three colors; otherwise they
    // stay as they were.
    if (mAmbientMode == engine::AmbientMode::ThreeColors) {
        settings.ambientEquatorColor = mEquatorColor;
        settings.ambientGroundColor = mGroundColor;
    }
}

void MapRenderSettings::ListFields(engine::FieldVisitor& fields) {
    // The visitor knows each value by this string, not by the member's name, so renaming a member
    // leaves the key alone, while changing the string changes the key.
    fields("_fog", mFog);
    fields("_fogMode", mFogMode);
    fields("_fogColor", mFogColor);
    fields("_fogDensity", mFogDensity);
    fields("_fogStartDistance", mFogStartDistance);
    fields("_fogEndDistance", mFogEndDistance);
    fields("_reflectionMode", mReflectionMode);
    fields("_resolution", mResolution);
    fields("_cubemap", mCubemap);
    fields("_intensity", mIntensity);
    fields("_bounces", mBounces);
    fields("_hasSkybox", mHasSkybox);
    fields("_skyboxMaterial", mSkyboxMaterial);
    fields("_shadowColor", mShadowColor);
    fields("_ambientMode", mAmbientMode);
    fields("_skyColor", mSkyColor);
    fields("_equatorColor", mEquatorColor);
    fields("_groundColor", mGroundColor);
}

void MainDirLightInfo::ApplyTo(engine::Light& light) const {
    // A map without a main light switches the light off but still writes the other values, so code
    // that enables it later gets this map's color and rotation.
    light.SetEnabled(mHasLight);
    light.SetColor(mColor);
    light.SetIntensity(mIntensity);
    light.GetTransform().SetRotation(mRotation);
    light.SetShadows(mShadows);
    light.SetShadowStrength(mStrength);
}

void MainDirLightInfo::ListFields(engine::FieldVisitor& fields) {
    fields("_hasLight", mHasLight);
    fields("_color", mColor);
    fields("_intensity", mIntensity);
    fields("_rotation", mRotation);
    fields("_shadows", mShadows);
    fields("_strength", mStrength);
}

void CameraInfo::ApplyHeightFog(engine::Camera& camera) const {
    // The component is added even for a map without height fog, and is then disabled below.
    auto& fog = camera.GetSceneObject().GetOrAddComponent<ExponentialHeightFogCtrl>();
    // There are two switches: mUseHeightFog enables the component, while mHfEnabled is only passed
    // on to it as a field. When the first is off, the fields keep their earlier values.
    if (mUseHeightFog) {
        fog.HeightFogEnable = mHfEnabled;
        fog.HeightFogColor = mHfColor;
        fog.FogHeight = mHfHeight;
        fog.HeightBaseCamera = mHfBaseCamera;
        fog.FogDensity = mHfDensity;
        fog.FogFalloff = mHfFalloff;
        fog.FogStartDis = mHfDistance;
    }
    fog.SetEnabled(mUseHeightFog);
}

void CameraInfo::ApplyVolume(engine::Camera& camera) const {
    if (auto* volume = Replace<engine::PostProcessVolume>(camera, mHasPPV)) {
        volume->isGlobal = mIsGlobal;
        volume->weight = mWeight;
        volume->priority = mPriority;
        volume->profile = mProfile;
    }
}

void CameraInfo::ApplyLayer(engine::Camera& camera, engine::PostProcessResources* resources) const {
    if (auto* layer = Replace<engine::PostProcessLayer>(camera, mHasPPL)) {
        // This is passed on as ApplyPPL found it, so the resources must be loaded before that
        // call.
        layer->resources = resources;
        // The camera's own transform is the trigger, so volumes blend by where the camera is.
        layer->volumeTrigger = camera.GetTransform();
        layer->volumeLayer = mLayerMask;
    }
}

void CameraInfo::ApplyWeather(engine::Camera& camera) const {
    auto* weather = Replace<Weather>(camera, mUseWeather);
    if (!weather)
        return;
    weather->SetCamera(&camera);
    weather->SetEnabled(true); // It has disabled itself if there is no main camera.
    weather->RainEnable = mWRainEnabled;
    weather->SpePower = mWSpePower;
    weather->Process = mWProcess;
    weather->Gloss = mWGloss;
    weather->Damping = mWDamping;
    weather->SnowEnable = mWSnowEnabled;
    weather->SnowPower = mWSnowPower;
    weather->SnowTex = mWSnowNoise;
    weather->GlobalWeather = mWGlobalWeather;
    weather->GlobalRain = mWGlobalRain;
    weather->GlobalSnow = mWGlobalSnow;
    weather->Perview = mWPerview;
    // Called by hand and last, when the camera and all the fields above hold this map's values. A
    // new field should be set before it.
    weather->OnEnabled();
}

void CameraInfo::ListFields(engine::FieldVisitor& fields) {
    fields("_hasPPV", mHasPPV);
    fields("_isGlobal", mIsGlobal);
    fields("_weight", mWeight);
    fields("_priority", mPriority);
    fields("_profile", mProfile);
    fields("_hasPPL", mHasPPL);
    fields("_layerMask", mLayerMask);
    fields("_useHeightFog", mUseHeightFog);
    fields("_hfEnabled", mHfEnabled);
    fields("_hfColor", mHfColor);
    fields("_hfBaseCamera", mHfBaseCamera);
    fields("_hfHeight", mHfHeight);
    fields("_hfDensity", mHfDensity);
    fields("_hfFalloff", mHfFalloff);
    fields("_hfDistance", mHfDistance);
    fields("_useWeather", mUseWeather);
    fields("_wRainEnabled", mWRainEnabled);
    fields("_wSpePower", mWSpePower);
    fields("_wProcess", mWProcess);
    fields("_wGloss", mWGloss);
    fields("_wDamping", mWDamping);
    fields("_wSnowEnabled", mWSnowEnabled);
    fields("_wSnowPower", mWSnowPower);
    fields("_wSnowNoise", mWSnowNoise);
    fields("_wGlobalWeather", mWGlobalWeather);
    fields("_wGlobalRain", mWGlobalRain);
    fields("_wGlobalSnow", mWGlobalSnow);
    fields("_wPerview", mWPerview);
}

} // namespace vantor
