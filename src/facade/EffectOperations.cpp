/*
 * Gives scripts their operations on lightmaps, shadows, particles and reflections, split between
 * functions written out here and component methods that the header forwards. A lightmap call on a
 * scene object passes to its transform, which finds the renderer on the same object and hands it
 * the values. The export function registers both kinds on the renderer, scene object and transform
 * classes. An object without the wanted component is left as it is, except by the two functions
 * that add one.
 */
#include "facade/EffectOperations.h"

#include "binding/Exports.h"
#include "engine/particles/CanvasParticles.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace vantor {

using namespace engine;

// Index and scale-offset belong together: a lightmap coordinate u becomes u * x + z, and v becomes
// v * y + w. With x = 0.5 and z = 0.25, u from 0 to 1 covers 0.25 to 0.75 of the lightmap.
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

// Writes plain on or off over whatever mode the renderer had. On a model with a ModelExtend,
// ResetModelShadow is the way back to the authored mode.
void SetCastShadow(Transform& self, bool cast) {
    With<Renderer>(self, [&](Renderer& renderer) {
        renderer.SetShadowCastingMode(cast ? ShadowCastingMode::On : ShadowCastingMode::Off);
    });
}

// Reaches skinned renderers alone, on this object and below it; other kinds keep their setting, as
// do those on inactive objects. SetReceiveShadow instead takes the renderer on the object itself,
// of whatever kind.
void SetReceiveShadowEnabled(Transform& self, bool receive) {
    WithEach<SkinnedMeshRenderer>(self, Search::Active,
                                  [&](Renderer& renderer) { renderer.SetReceiveShadows(receive); });
}

// A repeated call finds the component already there, so it does not add a second one.
void AddInterfaceParticle(Transform& self) {
    LookUp<CanvasParticles, Lookup::GetOrAdd>(self);
}

// Comes first when a reflection is set up: AddRealtimeReflectionObj and RealtimeReflectionInit
// look for this component on the object and do nothing without it.
void AddRealtimeReflectionComponent(Transform& self) {
    LookUp<ReflectionFx, Lookup::GetOrAdd>(self);
}

} // namespace TransformExtensions

void ExportEffectOperations(binding::Exports& lua) {
    using namespace TransformExtensions;

    lua.Extend<Renderer>()
        .Method<&RendererExtensions::SetLightmapInfo>("SetLightmapInfo")
        .Describe("Gives the renderer a lightmap and its part of it: x and y scale, z and w move.",
                  "index, x, y, z, w");
    lua.Extend<SceneObject>()
        .Method<&SceneObjectExtensions::SetLightmapInfo>("SetLightmapInfo")
        .Describe("Gives the object's renderer a lightmap and its part of it: x and y scale, z and w move.",
                  "index, x, y, z, w");

    // Names without an ampersand are already function pointers, made by Forward in the header; an
    // ampersand there would give the address of the constant instead of the function.
    lua.Extend<Transform>()
        .Method<&SetLightmapInfo>("SetLightmapInfo")
        .Describe("Gives the object's renderer a lightmap and its part of it: x and y scale, z and w move.",
                  "index, x, y, z, w")
        .Method<&SetCastShadow>("SetCastShadow")
        .Describe("Whether the object's renderer casts shadows, kept for the game.", "cast")
        .Method<SetReceiveShadow>("SetReceiveShadow")
        .Describe("Whether the object's renderer takes shadows, kept for the game.", "receive")
        .Method<&SetReceiveShadowEnabled>("SetReceiveShadowEnabled")
        .Describe("The same for every skinned renderer of the active subtree.", "receive")
        .Method<EnableModelShadow>("EnableModelShadow")
        .Describe("Gives each renderer of the model its authored shadow mode, or none.", "enabled")
        .Method<ResetModelShadow>("ResetModelShadow")
        .Describe("Gives each renderer of the model its authored shadow mode.")
        .Method<PauseParitcle>("PauseParitcle")
        .Describe("Pauses the particles of the object's effect.")
        .Method<PlayParitcle>("PlayParitcle")
        .Describe("Plays the particles of the object's effect.")
        .Method<ReplayParitcle>("ReplayParitcle")
        .Describe("Plays the particles of the object's effect from the start.")
        .Method<SetQuality>("SetQuality")
        .Describe("Shows the parts of the object's effect that a quality level keeps; any other number shows all.",
                  "quality")
        .Method<UIEffChangeMaterialMask>("UIEffChangeMaterialMask")
        .Describe("Has the object's interface effect fit its materials to the masks above it again.")
        .Method<&AddInterfaceParticle>("AddInterfaceParticle")
        .Describe("Draws the object's particles as a part of the interface, adding the component.")
        .Method<&AddRealtimeReflectionComponent>("AddRealtimeReflectionComponent")
        .Describe("Adds a real-time reflection to the object, if it has none.")
        .Method<AddRealtimeReflectionObj>("AddRealtimeReflectionObj")
        .Describe("Marks an object to be reflected, from the next init.", "object")
        .Method<RealtimeReflectionInit>("RealtimeReflectionInit")
        .Describe("Takes over the marked objects' materials and starts reflecting them.");
}

} // namespace vantor
