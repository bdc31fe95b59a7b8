#pragma once

// How a map is lit and seen. Each record knows where its values go.

#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "scene/map/MapPlacements.h"

namespace vantor::engine {
class PostProcessProfile;
class PostProcessResources;
} // namespace vantor::engine

namespace vantor {

struct MapRenderSettings {
    bool mFog = false;
    engine::FogMode mFogMode{};
    Color mFogColor = kClear;
    float mFogDensity = 0;
    float mFogStartDistance = 0;
    float mFogEndDistance = 0;
    engine::ReflectionMode mReflectionMode{};
    int mResolution = 0;
    engine::Ref<engine::Cubemap> mCubemap;
    float mIntensity = 0;
    int mBounces = 0;
    bool mHasSkybox = false;
    MapAssetInfo mSkyboxMaterial;
    Color mShadowColor = kClear;
    engine::AmbientMode mAmbientMode{};
    Color mSkyColor = kClear;
    Color mEquatorColor = kClear;
    Color mGroundColor = kClear;

    /// All but the sky, which goes with the camera.
    void ApplyTo(engine::RenderSettings& settings) const;
    void ListFields(engine::FieldVisitor& fields);
};

struct MainDirLightInfo {
    bool mHasLight = false;
    Color mColor = kClear;
    float mIntensity = 0;
    Quat mRotation;
    engine::LightShadows mShadows = engine::LightShadows::Hard;
    float mStrength = 0.65f;

    void ApplyTo(engine::Light& light) const;
    void ListFields(engine::FieldVisitor& fields);
};

/// The components that the map's camera gets.
struct CameraInfo {
    bool mHasPPV = false;
    bool mIsGlobal = false;
    float mWeight = 0;
    float mPriority = 0;
    engine::Ref<engine::PostProcessProfile> mProfile;

    bool mHasPPL = false;
    std::uint32_t mLayerMask = 0;

    bool mUseHeightFog = false;
    bool mHfEnabled = false;
    Color mHfColor = kClear;
    bool mHfBaseCamera = false;
    float mHfHeight = 0;
    float mHfDensity = 0;
    float mHfFalloff = 0;
    float mHfDistance = 0;

    bool mUseWeather = false;
    bool mWRainEnabled = false;
    float mWSpePower = 0;
    float mWProcess = 0;
    float mWGloss = 0;
    float mWDamping = 0;
    bool mWSnowEnabled = false;
    float mWSnowPower = 0;
    engine::Ref<engine::Texture2D> mWSnowNoise;
    Vec4 mWGlobalWeather;
    Vec4 mWGlobalRain;
    Vec4 mWGlobalSnow;
    int mWPerview = 0;

    void ApplyHeightFog(engine::Camera& camera) const;
    // Each of these removes the component that the camera has, and adds a new one if the map uses it.
    void ApplyVolume(engine::Camera& camera) const;
    void ApplyLayer(engine::Camera& camera, engine::PostProcessResources* resources) const;
    void ApplyWeather(engine::Camera& camera) const;

    void ListFields(engine::FieldVisitor& fields);
};

} // namespace vantor
