/*
 * Carries lightmap placements, ambient light and fog along with a template and applies them when a
 * copy is created. SaveLightmap and savefogInfo each fill their own half of the fields, and
 * OnCreate writes both halves out, to the renderers and to the shared RenderSettings. A half that
 * was never saved is applied too: an empty renderer list changes nothing, but the ambient and fog
 * fields go out with their defaults.
 */
#include "rendering/lighting/TemplateLightmapData.h"

#include "engine/render/MeshRenderer.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/SceneObject.h"

namespace vantor {

using namespace engine;

void TemplateLightmapData::RendererInfo::ListFields(FieldVisitor& fields) {
    fields("renderer", renderer);
    fields("lightmapIndex", lightmapIndex);
    fields("lightmapOffsetScale", lightmapOffsetScale);
}

void TemplateLightmapData::ListFields(FieldVisitor& fields) {
    fields("m_RendererInfo", mRendererInfo);
    fields("skycol", mSkyColor);
    fields("eqcol", mEquatorColor);
    fields("grycol", mGroundColor);
    fields("amMode", mAmbientMode);
    fields("fogflag", mFog);
    fields("mode", mFogMode);
    fields("fogcol", mFogColor);
    fields("startDis", mFogStart);
    fields("endDis", mFogEnd);
    fields("density", mFogDensity);
}

void TemplateLightmapData::SaveLightmap() {
    // Clearing first keeps a second save from doubling the entries. Renderers with index -1 are
    // left out, while index 0 counts as a real lightmap.
    mRendererInfo.clear();
    for (const Ref<MeshRenderer>& renderer : GetSceneObject().GetComponentsInChildren<MeshRenderer>(Search::All))
        if (renderer->GetLightmapIndex() != -1)
            mRendererInfo.push_back({renderer, renderer->GetLightmapIndex(), renderer->GetLightmapScaleOffset()});
}

void TemplateLightmapData::savefogInfo() {
    const RenderSettings& settings = RenderSettings::Get();
    mAmbientMode = settings.ambientMode;
    mSkyColor = settings.ambientSkyColor;
    mEquatorColor = settings.ambientEquatorColor;
    mGroundColor = settings.ambientGroundColor;
    mFog = settings.fog;
    mFogMode = settings.fogMode;
    mFogColor = settings.fogColor;
    mFogStart = settings.fogStartDistance;
    mFogEnd = settings.fogEndDistance;
    mFogDensity = settings.fogDensity;
}

void TemplateLightmapData::OnCreate() {
    for (const RendererInfo& info : mRendererInfo)
        if (info.renderer) {
            // The index goes back exactly as saved, so the lightmaps must stand in the same order
            // as they did then.
            info.renderer->SetLightmapIndex(info.lightmapIndex);
            info.renderer->SetLightmapScaleOffset(info.lightmapOffsetScale);
        }

    RenderSettings& settings = RenderSettings::Get();
    settings.ambientMode = mAmbientMode;
    settings.ambientSkyColor = mSkyColor;
    settings.ambientEquatorColor = mEquatorColor;
    settings.ambientGroundColor = mGroundColor;
    settings.fog = mFog;
    // With fog off, the mode, colour, distances and density already in the settings stay as they
    // are.
    if (!mFog)
        return;
    settings.fogMode = mFogMode;
    settings.fogColor = mFogColor;
    settings.fogStartDistance = mFogStart;
    settings.fogEndDistance = mFogEnd;
    settings.fogDensity = mFogDensity;
}

} // namespace vantor
