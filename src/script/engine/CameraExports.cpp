#include "binding/Exports.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcess.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Skybox.h"
#include "engine/world/Screen.h"
#include "script/engine/EngineExports.h"

namespace vantor {
namespace {

using namespace engine;

void ScreenPointToRay(const Camera& camera, Vec2 screen, Vec3& origin, Vec3& direction) {
    const Ray ray = camera.ScreenPointToRay(screen);
    origin = ray.origin;
    direction = ray.direction;
}

Texture2D& CaptureScreen() {
    return Create<Texture2D>(Graphics::ReadScreen());
}

/// Reaches a field of one of the records that exist once.
template <auto Member>
struct Setting;

template <class Record, class Value, Value Record::*Member>
struct Setting<Member> {
    static Value Get() { return Record::Get().*Member; }
    static void Set(Value value) { Record::Get().*Member = value; }
};

template <auto Member, class Record>
void AddSetting(binding::ClassBuilder<Record>& record, std::string_view name) {
    record.template StaticProperty<&Setting<Member>::Get, &Setting<Member>::Set>(name);
}

void ExportSettings(binding::Exports& lua) {
    auto render = lua.Class<RenderSettings>("Engine.RenderSettings");
    AddSetting<&RenderSettings::fog>(render, "fog");
    AddSetting<&RenderSettings::fogMode>(render, "fogMode");
    AddSetting<&RenderSettings::fogColor>(render, "fogColor");
    AddSetting<&RenderSettings::fogDensity>(render, "fogDensity");
    AddSetting<&RenderSettings::fogStartDistance>(render, "fogStartDistance");
    AddSetting<&RenderSettings::fogEndDistance>(render, "fogEndDistance");
    AddSetting<&RenderSettings::ambientMode>(render, "ambientMode");
    AddSetting<&RenderSettings::ambientSkyColor>(render, "ambientSkyColor");
    AddSetting<&RenderSettings::ambientEquatorColor>(render, "ambientEquatorColor");
    AddSetting<&RenderSettings::ambientGroundColor>(render, "ambientGroundColor");
    AddSetting<&RenderSettings::ambientIntensity>(render, "ambientIntensity");
    AddSetting<&RenderSettings::skyMaterial>(render, "skyMaterial");

    auto quality = lua.Class<QualitySettings>("Engine.QualitySettings");
    AddSetting<&QualitySettings::lodBias>(quality, "lodBias");
    AddSetting<&QualitySettings::shadowDistance>(quality, "shadowDistance");
    AddSetting<&QualitySettings::shadowMaskMode>(quality, "shadowMaskMode");

    lua.Class<RenderStats>("Engine.RenderStats")
        .StaticProperty<&Setting<&RenderStats::draws>::Get>("draws")
        .StaticProperty<&Setting<&RenderStats::gpuObjects>::Get>("gpuObjects");
}

void ExportPostProcessing(binding::Exports& lua) {
    lua.Class<PostProcessProfile, Asset>("Engine.PostProcessProfile");
    lua.Class<PostProcessResources, Asset>("Engine.PostProcessResources");

    lua.Class<PostProcessVolume, Component>("Engine.PostProcessVolume")
        .Field<&PostProcessVolume::isGlobal>("isGlobal")
        .Field<&PostProcessVolume::weight>("weight")
        .Field<&PostProcessVolume::priority>("priority")
        .Field<&PostProcessVolume::profile>("profile");

    lua.Class<PostProcessLayer, Component>("Engine.PostProcessLayer")
        .Field<&PostProcessLayer::volumeTrigger>("volumeTrigger")
        .Field<&PostProcessLayer::volumeLayer>("volumeLayer");
}

} // namespace

void ExportCameras(binding::Exports& lua) {
    lua.Class<Camera, Component>("Engine.Camera")
        .StaticProperty<&Camera::GetMain>("main")
        .Property<&Camera::GetFieldOfView, &Camera::SetFieldOfView>("fieldOfView")
        .Property<&Camera::GetNearClipPlane, &Camera::SetNearClipPlane>("nearClipPlane")
        .Property<&Camera::GetFarClipPlane, &Camera::SetFarClipPlane>("farClipPlane")
        .Property<&Camera::IsOrthographic, &Camera::SetOrthographic>("orthographic")
        .Property<&Camera::GetOrthographicSize, &Camera::SetOrthographicSize>("orthographicSize")
        .Property<&Camera::GetDepth, &Camera::SetDepth>("depth")
        .Property<&Camera::GetClearFlags, &Camera::SetClearFlags>("clearFlags")
        .Property<&Camera::GetBackgroundColor, &Camera::SetBackgroundColor>("backgroundColor")
        .Property<&Camera::GetCullingMask, &Camera::SetCullingMask>("cullingMask")
        .Property<&Camera::GetLayerCullDistances, &Camera::SetLayerCullDistances>("layerCullDistances")
        .Property<&Camera::IsLayerCullSpherical, &Camera::SetLayerCullSpherical>("layerCullSpherical")
        .Property<&Camera::IsHdrAllowed, &Camera::SetHdrAllowed>("allowHdr")
        .Property<&Camera::HasDepthTexture, &Camera::SetDepthTexture>("depthTexture")
        .Property<&Camera::GetTargetTexture, &Camera::SetTargetTexture>("targetTexture")
        .Property<&Camera::GetPixelWidth>("pixelWidth")
        .Property<&Camera::GetPixelHeight>("pixelHeight")
        .Property<&Camera::GetAspect>("aspect")
        .Method<&Camera::WorldToViewportPoint>("WorldToViewportPoint")
        .Method<&Camera::WorldToScreenPoint>("WorldToScreenPoint")
        .Method<&Camera::ScreenToWorldPoint>("ScreenToWorldPoint")
        .Method<&ScreenPointToRay>("ScreenPointToRay")
        .Method<&Camera::CopyFrom>("CopyFrom")
        .Method<&Camera::Render>("Render");

    lua.Class<ClearFlags>("Engine.ClearFlags")
        .Constant("Sky", ClearFlags::Sky)
        .Constant("SolidColor", ClearFlags::SolidColor)
        .Constant("Depth", ClearFlags::Depth)
        .Constant("Nothing", ClearFlags::Nothing);

    lua.Class<Skybox, Component>("Engine.Skybox").Property<&Skybox::GetMaterial, &Skybox::SetMaterial>("material");

    lua.Class<Light, Component>("Engine.Light")
        .Property<&Light::GetColor, &Light::SetColor>("color")
        .Property<&Light::GetIntensity, &Light::SetIntensity>("intensity")
        .Property<&Light::GetShadows, &Light::SetShadows>("shadows")
        .Property<&Light::GetShadowStrength, &Light::SetShadowStrength>("shadowStrength");

    lua.Extend<Screen>().Static<&CaptureScreen>("Capture");

    ExportSettings(lua);
    ExportPostProcessing(lua);
}

} // namespace vantor
