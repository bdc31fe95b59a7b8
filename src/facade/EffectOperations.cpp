#include "facade/EffectOperations.h"

#include "binding/Exports.h"
#include "engine/particles/CanvasParticles.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace vantor {

using namespace engine;

void RendererExtensions::SetLightmapInfo(Renderer& self, int index, float x, float y, float z, float w) {
    self.SetLightmapIndex(index);
    self.SetLightmapScaleOffset({x, y, z, w});
}

void SceneObjectExtensions::SetLightmapInfo(SceneObject& self, int index, float x, float y, float z, float w) {
    TransformExtensions::SetLightmapInfo(self.GetTransform(), index, x, y, z, w);
}

namespace TransformExtensions {

void SetLightmapInfo(Transform& self, int index, float x, float y, float z, float w) {
    With<Renderer>(self, [&](Renderer& renderer) { RendererExtensions::SetLightmapInfo(renderer, index, x, y, z, w); });
}

void SetCastShadow(Transform& self, bool cast) {
    With<Renderer>(self, [&](Renderer& renderer) {
        renderer.SetShadowCastingMode(cast ? ShadowCastingMode::On : ShadowCastingMode::Off);
    });
}

void SetReceiveShadowEnabled(Transform& self, bool receive) {
    WithEach<SkinnedMeshRenderer>(self, Search::Active,
                                  [&](Renderer& renderer) { renderer.SetReceiveShadows(receive); });
}

void AddInterfaceParticle(Transform& self) {
    LookUp<CanvasParticles, Lookup::GetOrAdd>(self);
}

void AddRealtimeReflectionComponent(Transform& self) {
    LookUp<ReflectionFx, Lookup::GetOrAdd>(self);
}

} // namespace TransformExtensions

void ExportEffectOperations(binding::Exports& lua) {
    using namespace TransformExtensions;

    lua.Extend<Renderer>().Method<&RendererExtensions::SetLightmapInfo>("SetLightmapInfo");
    lua.Extend<SceneObject>().Method<&SceneObjectExtensions::SetLightmapInfo>("SetLightmapInfo");

    lua.Extend<Transform>()
        .Method<&SetLightmapInfo>("SetLightmapInfo")
        .Method<&SetCastShadow>("SetCastShadow")
        .Method<SetReceiveShadow>("SetReceiveShadow")
        .Method<&SetReceiveShadowEnabled>("SetReceiveShadowEnabled")
        .Method<EnableModelShadow>("EnableModelShadow")
        .Method<ResetModelShadow>("ResetModelShadow")
        .Method<PauseParitcle>("PauseParitcle")
        .Method<PlayParitcle>("PlayParitcle")
        .Method<ReplayParitcle>("ReplayParitcle")
        .Method<SetQuality>("SetQuality")
        .Method<UIEffChangeMaterialMask>("UIEffChangeMaterialMask")
        .Method<&AddInterfaceParticle>("AddInterfaceParticle")
        .Method<&AddRealtimeReflectionComponent>("AddRealtimeReflectionComponent")
        .Method<AddRealtimeReflectionObj>("AddRealtimeReflectionObj")
        .Method<RealtimeReflectionInit>("RealtimeReflectionInit");
}

} // namespace vantor
