#include "rendering/TechniqueExports.h"

#include "binding/Calls.h"
#include "binding/Exports.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "rendering/effects/MokriGlobalFog.h"
#include "rendering/effects/PostEffector.h"
#include "rendering/lighting/RenderSettingsUtility.h"
#include "rendering/quality/SceneCameraPixelCtrl.h"
#include "rendering/quality/ShaderLevelCtrl.h"

namespace vantor {

void ExportTechniqueClasses(binding::Exports& lua) {
    using engine::Component;

    lua.Class<ShaderLevelCtrl, Component>("VantorClient.ShaderLevelCtrl")
        .Method<&ShaderLevelCtrl::GetQualityLevel>("GetQualityLevel")
        .Method<&ShaderLevelCtrl::SetStartUp>("SetStartUp")
        .Method<&ShaderLevelCtrl::SetQuality>("SetQuality")
        .Method<&ShaderLevelCtrl::SetLodLevel>("SetLodLevel")
        .Method<&ShaderLevelCtrl::Refresh>("Refresh")
        .Method<&ShaderLevelCtrl::SetMatcap>("SetMatcap")
        .Method<&ShaderLevelCtrl::UpdateLodLevel>("UpdateLodLevel");

    lua.Class<SceneCameraPixelCtrl, Component>("VantorClient.SceneCameraPixelCtrl")
        .Method<binding::Overload<void(int)>(&SceneCameraPixelCtrl::SetState)>("SetState")
        .Method<&SceneCameraPixelCtrl::SetStartUp>("SetStartUp")
        .Method<&SceneCameraPixelCtrl::GetStartUp>("GetStartUp")
        .Method<&SceneCameraPixelCtrl::SetMainCamera>("SetMainCamera")
        .Method<&SceneCameraPixelCtrl::SetUICamera>("SetUICamera")
        .Method<&SceneCameraPixelCtrl::SetPixel>("SetPixel")
        .Method<&SceneCameraPixelCtrl::SetShader>("SetShader");

    lua.Class<RenderSettingsUtility>("VantorClient.RenderSettingsUtility")
        .Static<&RenderSettingsUtility::SetFogEnable>("SetFogEnable")
        .Static<&RenderSettingsUtility::SetFogDensity>("SetFogDensity")
        .Static<&RenderSettingsUtility::SetFogDistance>("SetFogDistance")
        .Static<&RenderSettingsUtility::SetFogMode>("SetFogMode")
        .Static<&RenderSettingsUtility::SetFogColor>("SetFogColor")
        .Static<&RenderSettingsUtility::SetAmbientLightIntensity>("SetAmbientLightIntensity")
        .Static<&RenderSettingsUtility::SetAmbientLightColor>("SetAmbientLightColor");

    lua.Class<MokriGlobalFog, Component>("VantorClient.MokriGlobalFog")
        .Method<&MokriGlobalFog::DisplayEffect>("DisplayEffect")
        .Method<&MokriGlobalFog::IsEffectDisplay>("IsEffectDisplay")
        .Method<&MokriGlobalFog::CheckResources>("CheckResources")
        .Field<&MokriGlobalFog::FogColor>("m_FogColor")
        .Field<&MokriGlobalFog::FogShader>("m_FogShader")
        .Field<&MokriGlobalFog::FogHeight>("m_FogHeight")
        .Field<&MokriGlobalFog::FogDensity>("m_FogDensity")
        .Field<&MokriGlobalFog::UseDistanceFog>("m_UseDistanceFog")
        .Field<&MokriGlobalFog::UseHeightFog>("m_UseHeightFog");

    lua.Class<PostEffector, Component>("VantorClient.PostEffector")
        .Method<&PostEffector::SetOnPreRenderDelegate>("SetOnPreRenderDelegate")
        .Method<&PostEffector::SetOnPostRenderDelegate>("SetOnPostRenderDelegate");
}

} // namespace vantor
