#pragma once

#include "engine/render/PropertyId.h"

namespace vantor {

/// The contract with the game's shaders: the properties and keywords that the techniques publish, looked up once.
/// They are global unless a group says otherwise.
struct ShaderIds {
    static const ShaderIds& Get() {
        static const ShaderIds sIds;
        return sIds;
    }

    using Key = engine::PropertyKey;

    // The clock.
    Key outsizeTime = "OUTSIZE_TIME";
    Key engineTime = "_EngineTime";

    // Quality. Exactly one of the three keywords is on.
    Key highLevel = "HEIGHT_LEVEL";
    Key midLevel = "MID_LEVEL";
    Key lowLevel = "LOW_LEVEL";
    Key shadowMaskType = "_ShadowMaskType";
    Key globalMatcapTex = "_GlobalMatcapTex";

    // Role lighting, with the seven vectors "_ROLE_SHAr" to "_ROLE_SHC" of SkarnSH9.
    Key roleShAndLight = "_ROLE_SH_AND_LIGHT";
    Key roleColor = "_RoleColor";

    // Height fog.
    Key heightFog = "SKARN_HEIGHT_FOG";
    /// Density, falloff, base height, start distance.
    Key heightFogParam = "_HeightFogParam";
    /// The roles' light and ambient factors in x and y.
    Key globalRoleParam = "_GlobalRoleParam";

    // The fog image effect, on its own material.
    Key fogColor = "_FogColor";
    Key skyRotation = "_SkyRotation";
    Key cameraWs = "_CameraWS";
    Key fogEffectParams = "_FogEffectParams";
    /// Fog height, the camera's height above it, 1 if the camera is below it, half the density.
    Key heightParams = "_HeightParams";
    /// 1 or -1 for distance fog, height fog and radial distance.
    Key switchParams = "_SwitchParams";

    // The planar mirror.
    Key simpleReflection = "_SimpleReflection";
    Key skarnReflectionTex = "_SkarnReflectionTex";
    /// For p = matrix * world position, the texture coordinates are 0.5 - 0.5 * p.xy / p.w.
    Key skarnReflectionMatrix = "_SkarnReflectionMatrix";

    // Water. One keyword of each pair is on.
    Key waterReflective = "WATER_REFLECTIVE";
    Key waterSimple = "WATER_SIMPLE";
    Key waterEdgeBlendOn = "WATER_EDGEBLEND_ON";
    Key waterEdgeBlendOff = "WATER_EDGEBLEND_OFF";
    Key waterDisplacementOn = "WATER_VERTEX_DISPLACEMENT_ON";
    Key waterDisplacementOff = "WATER_VERTEX_DISPLACEMENT_OFF";
    /// On the water's material.
    Key worldLightDir = "_WorldLightDir";

    // The shadow map. The first matrix takes the world to clip space, the second that to the texture.
    Key shadowProjectionMatrix = "ShadowProjectionMatrix";
    Key shadowCorrectMatrix = "ShadowCorrectMatrix";
    Key shadowDepthTexture = "ShadowDepthTexture";

    // Weather.
    Key globalWeather = "GLOBAL_WEATHER";
    /// 0 for rain, 1 for snow.
    Key weatherType = "_WeatherType";
    Key weatherParams = "_WeatherParams";
    Key weatherParams2 = "_WeatherParams2";
    Key snowColor = "_SnowColor";
    /// The ripples' normals in rain, the noise in snow.
    Key weatherTex = "_WeatherTex";
    /// The newest raindrop: u, v, radius, strength.
    Key hitParams = "_HitParams";
    // On the material of the ripple step.
    Key damping = "_Damping";
    Key heightPrev = "_HeightPrev";

    // The lens flare.
    /// The direction to the sun, and 1 less its radius.
    Key sunDirect = "_SunDirect";
    Key cloudMask = "_CLOUD_MASK";
    /// On the sprites' material: one pixel, the share of the sun that can be seen.
    Key alphaTex = "_AlphaTex";

    // Grass. The baked map and its matrix also come with each draw, and the wind only so.
    Key backGrassMap = "BACK_GRASS_MAP";
    Key grassArea = "_GrassArea";
    Key bakedGroundTexture = "_BakedGroundTexture";
    Key worldPosToBakedMapMatrix = "_WorldPosToBakedMapMatrix";
    /// Direction in x and z, power, speed.
    Key windData = "_WindData";
    Key roleCount = "_RoleCount";
    /// Ten vectors of position and radius.
    Key rolesPosition = "_RolesPosition";

    // The painted sky.
    Key skarnHdr = "_SkarnHdr";
};

} // namespace vantor
