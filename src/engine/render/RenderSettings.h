#pragma once

#include "engine/render/Cubemap.h"
#include "engine/render/Material.h"

namespace vantor::engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
/// Only ThreeColors uses the equator and ground colours; the others light every side with the sky colour.
enum class AmbientMode { Sky = 0, ThreeColors = 1, Flat = 3, Custom = 4 };
enum class ReflectionMode { Sky, Custom };
enum class LightmapsMode { NonDirectional, Directional };
enum class ShadowMaskMode { ShadowMask, DistanceShadowMask };

/// The baked light of one lightmap index: its colour, and the shadow mask kept for the game.
struct Lightmap {
    Ref<Texture2D> color;
    Ref<Texture2D> shadowMask;
};

/// The lighting and fog of the whole world. A camera reads them after its OnPreRender.
struct RenderSettings {
    static RenderSettings& Get();

    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 300;

    AmbientMode ambientMode = AmbientMode::Flat;
    /// Also the one colour of flat ambient light.
    Color ambientSkyColor{0.2f, 0.2f, 0.2f, 1};
    Color ambientEquatorColor{0.1f, 0.1f, 0.1f, 1};
    Color ambientGroundColor{0.05f, 0.05f, 0.05f, 1};
    float ambientIntensity = 1;

    /// Drawn on a cube around the eye, behind everything else.
    Ref<Material> skyMaterial;
    std::vector<Lightmap> lightmaps;

    // Kept for the game's use; the engine's own drawing does not read them.
    LightmapsMode lightmapsMode = LightmapsMode::NonDirectional;
    ReflectionMode defaultReflectionMode = ReflectionMode::Sky;
    int defaultReflectionResolution = 128;
    Ref<Cubemap> customReflection;
    int reflectionBounces = 1;
    Color subtractiveShadowColor{0.4f, 0.5f, 0.6f, 1};
};

/// What the game's quality level changes in the drawing.
struct QualitySettings {
    static QualitySettings& Get();

    /// Above 1, level-of-detail groups keep their finer levels further away.
    float lodBias = 1;

    // Kept for the game's use; the engine draws no shadows of its own.
    float shadowDistance = 40;
    ShadowMaskMode shadowMaskMode = ShadowMaskMode::DistanceShadowMask;
};

} // namespace vantor::engine
