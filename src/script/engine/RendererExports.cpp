#include "binding/Exports.h"
#include "engine/particles/CanvasParticles.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/BuiltIn.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/world/SceneObject.h"
#include "script/engine/EngineExports.h"

namespace vantor {
namespace {

using namespace engine;

/// The centre and the extents, in the world.
void GetBounds(const Renderer& renderer, Vec3& center, Vec3& extents) {
    const Bounds bounds = renderer.GetBounds();
    center = bounds.center;
    extents = bounds.extents;
}

template <auto Operation>
void Control(ParticleSystem& system, std::optional<bool> withChildren) {
    (system.*Operation)(withChildren.value_or(true));
}

void Simulate(ParticleSystem& system, float seconds, std::optional<bool> withChildren, std::optional<bool> restart) {
    system.Simulate(seconds, withChildren.value_or(true), restart.value_or(true));
}

void ExportEffects(binding::Exports& lua) {
    lua.Class<ParticleSystem, Component>("Engine.ParticleSystem")
        .Property<&ParticleSystem::IsPlaying>("isPlaying")
        .Property<&ParticleSystem::IsPaused>("isPaused")
        .Property<&ParticleSystem::GetParticleCount>("particleCount")
        .Method<&Control<&ParticleSystem::Play>>("Play")
        .Method<&Control<&ParticleSystem::Pause>>("Pause")
        .Method<&Control<&ParticleSystem::Stop>>("Stop")
        .Method<&Control<&ParticleSystem::Clear>>("Clear")
        .Method<&Simulate>("Simulate");
    lua.Class<ParticleRenderer, Renderer>("Engine.ParticleRenderer");
    lua.Class<CanvasParticles, Component>("Engine.CanvasParticles");

    lua.Class<RibbonRenderer, Renderer>("Engine.RibbonRenderer")
        .Field<&RibbonRenderer::StartWidth>("startWidth")
        .Field<&RibbonRenderer::EndWidth>("endWidth")
        .Field<&RibbonRenderer::StartColor>("startColor")
        .Field<&RibbonRenderer::EndColor>("endColor");

    lua.Class<LineRenderer, RibbonRenderer>("Engine.LineRenderer")
        .Field<&LineRenderer::UseWorldSpace>("useWorldSpace")
        .Property<&LineRenderer::GetPositionCount, &LineRenderer::SetPositionCount>("positionCount")
        .Method<&LineRenderer::GetPosition>("GetPosition")
        .Method<&LineRenderer::SetPosition>("SetPosition");

    lua.Class<TrailRenderer, RibbonRenderer>("Engine.TrailRenderer")
        .Field<&TrailRenderer::Lifetime>("time")
        .Field<&TrailRenderer::MinVertexDistance>("minVertexDistance")
        .Property<&TrailRenderer::GetPositionCount>("positionCount")
        .Method<&TrailRenderer::Clear>("Clear");
}

} // namespace

void ExportRenderers(binding::Exports& lua) {
    lua.Extend<SceneObject>().Static<&BuiltIn::CreatePrimitive>("CreatePrimitive");

    lua.Class<Renderer, Component>("Engine.Renderer")
        .Property<&Renderer::GetSharedMaterial, &Renderer::SetSharedMaterial>("sharedMaterial")
        .Property<&Renderer::GetSharedMaterials, &Renderer::SetSharedMaterials>("sharedMaterials")
        .Property<&Renderer::GetOwnMaterial, &Renderer::SetSharedMaterial>("material")
        .Property<&Renderer::GetOwnMaterials, &Renderer::SetSharedMaterials>("materials")
        .Property<&Renderer::GetSortingLayer, &Renderer::SetSortingLayer>("sortingLayer")
        .Property<&Renderer::GetSortingOrder, &Renderer::SetSortingOrder>("sortingOrder")
        .Property<&Renderer::GetLightmapIndex, &Renderer::SetLightmapIndex>("lightmapIndex")
        .Property<&Renderer::GetLightmapScaleOffset, &Renderer::SetLightmapScaleOffset>("lightmapScaleOffset")
        .Property<&Renderer::GetShadowCastingMode, &Renderer::SetShadowCastingMode>("shadowCastingMode")
        .Property<&Renderer::GetReceiveShadows, &Renderer::SetReceiveShadows>("receiveShadows")
        .Property<&Renderer::IsVisible>("isVisible")
        .Method<&GetBounds>("GetBounds");

    lua.Class<MeshFilter, Component>("Engine.MeshFilter").Property<&MeshFilter::GetMesh, &MeshFilter::SetMesh>("mesh");
    lua.Class<MeshRenderer, Renderer>("Engine.MeshRenderer");
    lua.Class<SkinnedMeshRenderer, Renderer>("Engine.SkinnedMeshRenderer")
        .Property<&SkinnedMeshRenderer::GetMesh, &SkinnedMeshRenderer::SetMesh>("mesh")
        .Property<&SkinnedMeshRenderer::GetBones, &SkinnedMeshRenderer::SetBones>("bones")
        .Property<&SkinnedMeshRenderer::GetRootBone, &SkinnedMeshRenderer::SetRootBone>("rootBone");
    lua.Class<LodGroup, Component>("Engine.LodGroup").Method<&LodGroup::RecalculateBounds>("RecalculateBounds");

    ExportEffects(lua);
}

} // namespace vantor
