/*
 * Passes each call straight on to the engine's one RenderSettings object, and keeps no state and
 * checks no value of its own.
 */
#pragma once

#include "engine/render/RenderSettings.h"

namespace vantor {

/// The scripts' way to the world's fog and ambient light.
class RenderSettingsUtility {
public:
    // Touches the switch alone, so density, distances, mode and colour survive turning the fog off
    // and on again.
    static void SetFogEnable(bool enable) { Settings().fog = enable; }
    static void SetFogDensity(float density) { Settings().fogDensity = density; }
    static void SetFogDistance(float startDistance, float endDistance) {
        Settings().fogStartDistance = startDistance;
        Settings().fogEndDistance = endDistance;
    }
    static void SetFogMode(engine::FogMode mode) { Settings().fogMode = mode; }
    static void SetFogColor(float r, float g, float b, float a) { Settings().fogColor = {r, g, b, a}; }
    static void SetAmbientLightIntensity(float intensity) { Settings().ambientIntensity = intensity; }
    // Leaves the intensity as it is, so the two ambient setters can be called in either order.
    static void SetAmbientLightColor(float r, float g, float b, float a) { Settings().ambientSkyColor = {r, g, b, a}; }

private:
    static engine::RenderSettings& Settings() { return engine::RenderSettings::Get(); }
};

} // namespace vantor
