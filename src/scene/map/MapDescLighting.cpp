/*
 * Applies a map's lighting to the global render settings and its view settings to a camera. The
 * scripts must have loaded the lightmaps and the sky material, since they are only looked up here.
 * ApplyCameraBy also remembers the camera, which the placing code later hands to grass. The three
 * enabling methods only switch components that are already on the camera, so they have an effect
 * after the matching Apply call has added one.
 */
#include "engine/render/Camera.h"
#include "engine/render/PostProcess.h"
#include "engine/render/Texture2D.h"
#include "engine/world/SceneObject.h"
#include "rendering/weather/Weather.h"
#include "scene/map/MapDesc.h"

namespace vantor {
namespace {

using engine::Camera;
using engine::RenderSettings;

template <class T>
void SetEnabledIfPresent(const Camera& camera, bool enabled) {
    if (T* component = camera.GetComponent<T>())
        component->SetEnabled(enabled);
}

} // namespace

void MapDesc::ApplyRenderSettings() const {
    mRenderSettings.ApplyTo(RenderSettings::Get());
}

void MapDesc::ApplyLightMap() const {
    if (mLightMapList.empty())
        return;
    RenderSettings& settings = RenderSettings::Get();
    // One blank slot for each lightmap replaces the former list, so nothing of the last map
    // remains in a slot whose texture is not found.
    settings.lightmaps.assign(mLightMapList.size(), {});
    settings.lightmapsMode = engine::LightmapsMode::NonDirectional;
    for (std::size_t i = 0; i < mLightMapList.size(); ++i) {
        settings.lightmaps[i].color = FindLoaded<engine::Texture2D>(mLightMapList[i]);
        // The shadow mask list may be shorter. With three lightmaps and one mask, slots 1 and 2
        // get a color texture only.
        if (i < mShadowMaskList.size())
            settings.lightmaps[i].shadowMask = FindLoaded<engine::Texture2D>(mShadowMaskList[i]);
    }
}

void MapDesc::ResetLightMap() const {
    RenderSettings::Get().lightmaps.clear();
}

void MapDesc::ApplyCameraBy(Camera& camera, bool isGame) {
    mCamera = camera;
    mCameraInfo.ApplyHeightFog(camera);

    Camera::LayerDistances distances{};
    // Layers without an entry keep the zero they start with. The mask test comes before the layer
    // is used as an index, and of two entries for one layer the later wins.
    for (const LayerDistance& entry : mCullDistances)
        if (const int layer = static_cast<int>(entry.mName); engine::MaskOf(layer))
            distances[layer] = entry.mDistance;
    camera.SetLayerCullSpherical(true);
    camera.SetLayerCullDistances(distances);

    if (!isGame)
        return;
    // Both branches write the global sky, so a map without one also removes the last map's
    // material.
    const bool hasSky = mRenderSettings.mHasSkybox;
    camera.SetClearFlags(hasSky ? engine::ClearFlags::Sky : engine::ClearFlags::SolidColor);
    RenderSettings::Get().skyMaterial =
        hasSky ? FindLoaded<engine::Material>(mRenderSettings.mSkyboxMaterial) : nullptr;
}

void MapDesc::ApplyCameraWith(engine::Transform& transform) {
    if (Camera* camera = transform.GetComponent<Camera>())
        ApplyCamera(*camera);
}

void MapDesc::ApplyPPL(Camera& camera) const {
    mCameraInfo.ApplyLayer(camera, FindLoaded<engine::PostProcessResources>({"default.ab", "PostProcessResources"}));
}

void MapDesc::SetPPVEnabled(Camera& camera, bool enabled) const {
    SetEnabledIfPresent<engine::PostProcessVolume>(camera, enabled);
}

void MapDesc::SetPPLEnabled(Camera& camera, bool enabled) const {
    SetEnabledIfPresent<engine::PostProcessLayer>(camera, enabled);
}

void MapDesc::SetWeatherEnabled(Camera& camera, bool enabled) const {
    SetEnabledIfPresent<Weather>(camera, enabled);
}

} // namespace vantor
