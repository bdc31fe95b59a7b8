/*
 * Registers the engine's renderers, particle systems and strip drawers with Lua. ExportRenderers
 * is the entry point: it adds to the SceneObject class, registers Renderer and then the mesh
 * classes that build on it, and ends with ExportEffects for particles, lines and trails. Each
 * chain passes a C++ member as a template argument beside its script name, and the Describe that
 * follows documents that entry. The small wrappers at the top adapt C++ signatures to script
 * calls, by filling in omitted arguments or handing back two results.
 */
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
    // One copy of the box feeds both outputs, so the centre and extents belong together. A box
    // from (0, 0, 0) to (4, 2, 2) gives the centre (2, 1, 1) and the extents (2, 1, 1).
    const Bounds bounds = renderer.GetBounds();
    center = bounds.center;
    extents = bounds.extents;
}

// Serves Play, Pause, Stop and Clear alike: the member to call is a template argument, so each use
// makes a separate function that Method can bind. An omitted withChildren becomes true, so a plain
// Play() also reaches the systems below, and a script has to pass false to leave them alone.
template <auto Operation>
void Control(ParticleSystem& system, std::optional<bool> withChildren) {
    (system.*Operation)(withChildren.value_or(true));
}

// Both flags become true when omitted, so Simulate(2) runs as 2, true, true. Since restart comes
// after withChildren, a script that wants to go on from the present state passes both, as in
// Simulate(2, true, false).
void Simulate(ParticleSystem& system, float seconds, std::optional<bool> withChildren, std::optional<bool> restart) {
    system.Simulate(seconds, withChildren.value_or(true), restart.value_or(true));
}

// RibbonRenderer is registered before LineRenderer and TrailRenderer, which name it as their base;
// keep that order when adding another kind of strip.
void ExportEffects(binding::Exports& lua) {
    // The three properties have a getter and no setter, so a script changes the state through the
    // methods.
    lua.Class<ParticleSystem, Component>("Engine.ParticleSystem")
        .DescribeClass("Emits and moves particles, which a particle renderer draws.")
        .Property<&ParticleSystem::IsPlaying>("isPlaying")
        .Describe("Whether it emits or has particles, and is not paused.")
        .Property<&ParticleSystem::IsPaused>("isPaused")
        .Describe("Whether it is frozen.")
        .Property<&ParticleSystem::GetParticleCount>("particleCount")
        .Describe("How many particles it has now.")
        .Method<&Control<&ParticleSystem::Play>>("Play")
        .Describe("Goes on after a pause, or starts a new cycle; with the systems below it unless told not to.",
                  "withChildren")
        .Method<&Control<&ParticleSystem::Pause>>("Pause")
        .Describe("Freezes it; with the systems below it unless told not to.", "withChildren")
        .Method<&Control<&ParticleSystem::Stop>>("Stop")
        .Describe(
            "Emits no more, and lets the particles live out their time; with the systems below it unless told not to.",
            "withChildren")
        .Method<&Control<&ParticleSystem::Clear>>("Clear")
        .Describe("Removes its particles; with the systems below it unless told not to.", "withChildren")
        .Method<&Simulate>("Simulate")
        .Describe("Runs it for so many seconds at once, from a fresh start unless told not to, and leaves it paused.",
                  "seconds, withChildren, restart");
    // Adds no entries to those of Renderer; the particles themselves are controlled through
    // ParticleSystem.
    lua.Class<ParticleRenderer, Renderer>("Engine.ParticleRenderer")
        .DescribeClass("Draws the particles of its object's system as squares that face the camera.");
    // The base is Component, not Renderer, so sortingOrder, sharedMaterial and the like are not
    // offered here: the canvas decides the order.
    lua.Class<CanvasParticles, Component>("Engine.CanvasParticles")
        .DescribeClass(
            "Draws the particles of its object as a part of the interface, in the canvas's order and masks.");

    // Widths and colours are bound as data members, with no getter or setter of the class in
    // between.
    lua.Class<RibbonRenderer, Renderer>("Engine.RibbonRenderer")
        .DescribeClass("A strip through a list of points, turned to the camera: the base of lines and trails.")
        .Field<&RibbonRenderer::StartWidth>("startWidth")
        .Describe("The strip's width at its start.")
        .Field<&RibbonRenderer::EndWidth>("endWidth")
        .Describe("The strip's width at its end.")
        .Field<&RibbonRenderer::StartColor>("startColor")
        .Describe("The strip's colour at its start.")
        .Field<&RibbonRenderer::EndColor>("endColor")
        .Describe("The strip's colour at its end.");

    // To build a line, set positionCount first and then place the points: a count of 3 gives the
    // indices 0, 1 and 2.
    lua.Class<LineRenderer, RibbonRenderer>("Engine.LineRenderer")
        .DescribeClass("A strip through the points that it is given.")
        .Field<&LineRenderer::UseWorldSpace>("useWorldSpace")
        .Describe("Whether the points are in the world rather than in the transform's space.")
        .Property<&LineRenderer::GetPositionCount, &LineRenderer::SetPositionCount>("positionCount")
        .Describe("How many points it has; new ones are at the origin.")
        .Method<&LineRenderer::GetPosition>("GetPosition")
        .Describe("The point at an index from 0; an index out of range is an error.", "index")
        .Method<&LineRenderer::SetPosition>("SetPosition")
        .Describe("Moves the point at an index from 0.", "index, position");

    // Unlike the line's, this positionCount has no setter, since the points come from the object's
    // own movement.
    lua.Class<TrailRenderer, RibbonRenderer>("Engine.TrailRenderer")
        .DescribeClass("A strip from its object back along the way it came.")
        .Field<&TrailRenderer::Lifetime>("time")
        .Describe("Seconds for which a point stays.")
        .Field<&TrailRenderer::MinVertexDistance>("minVertexDistance")
        .Describe("How far the object moves before it leaves another point.")
        .Property<&TrailRenderer::GetPositionCount>("positionCount")
        .Describe("How many points the trail has now.")
        .Method<&TrailRenderer::Clear>("Clear")
        .Describe("Removes the trail's points.");
}

} // namespace

void ExportRenderers(binding::Exports& lua) {
    // Extend adds to the SceneObject class, whose other members ExportObjects registers, instead
    // of describing it a second time.
    lua.Extend<SceneObject>()
        .Static<&BuiltIn::CreatePrimitive>("CreatePrimitive")
        .Describe("Makes an object that shows a built-in shape with the lit material, at the top or below a parent.",
                  "primitive, parent");

    // The shared and own properties differ in their getters alone: assigning material runs the
    // same SetSharedMaterial as assigning sharedMaterial. Reading is what makes the copy, so a
    // script that just inspects a material should read sharedMaterial, and one that changes a
    // colour for this renderer alone should go through material.
    lua.Class<Renderer, Component>("Engine.Renderer")
        .DescribeClass("Draws its object with materials: the base of mesh, particle and strip renderers.")
        .Property<&Renderer::GetSharedMaterial, &Renderer::SetSharedMaterial>("sharedMaterial")
        .Describe("The first material, shared with whatever else uses it.")
        .Property<&Renderer::GetSharedMaterials, &Renderer::SetSharedMaterials>("sharedMaterials")
        .Describe("The materials, shared with whatever else uses them; one for each part of the mesh.")
        .Property<&Renderer::GetOwnMaterial, &Renderer::SetSharedMaterial>("material")
        .Describe("The first material, made the renderer's own copy when first read.")
        .Property<&Renderer::GetOwnMaterials, &Renderer::SetSharedMaterials>("materials")
        .Describe("The materials, each made the renderer's own copy when first read.")
        .Property<&Renderer::GetSortingLayer, &Renderer::SetSortingLayer>("sortingLayer")
        .Describe("The sorting layer, shared with canvases, for transparent draws.")
        .Property<&Renderer::GetSortingOrder, &Renderer::SetSortingOrder>("sortingOrder")
        .Describe("Its order within the sorting layer: the higher draws later.")
        .Property<&Renderer::GetLightmapIndex, &Renderer::SetLightmapIndex>("lightmapIndex")
        .Describe("Which lightmap of the render settings it takes; any other number is none.")
        .Property<&Renderer::GetLightmapScaleOffset, &Renderer::SetLightmapScaleOffset>("lightmapScaleOffset")
        .Describe("Where its part of the lightmap is: scale in x and y, offset in z and w.")
        .Property<&Renderer::GetShadowCastingMode, &Renderer::SetShadowCastingMode>("shadowCastingMode")
        .Describe("0 off, 1 on, 2 two-sided, 3 shadows only; the engine draws no shadows, and 3 hides the renderer.")
        .Property<&Renderer::GetReceiveShadows, &Renderer::SetReceiveShadows>("receiveShadows")
        .Describe("Kept for the game; the engine draws no shadows.")
        .Property<&Renderer::IsVisible>("isVisible")
        .Describe("Whether a camera had it in view in the last drawn frame or since.")
        .Method<&GetBounds>("GetBounds")
        .Describe("The box that it covers in the world: its centre and its half-sizes.");

    // A MeshRenderer has no mesh property of its own, so a script swaps its mesh through the
    // filter on the same object. SkinnedMeshRenderer, in contrast, carries its mesh itself.
    lua.Class<MeshFilter, Component>("Engine.MeshFilter")
        .DescribeClass("Holds the mesh that a mesh renderer on the same object draws.")
        .Property<&MeshFilter::GetMesh, &MeshFilter::SetMesh>("mesh")
        .Describe("The mesh.");
    lua.Class<MeshRenderer, Renderer>("Engine.MeshRenderer")
        .DescribeClass("Draws the mesh of its object's mesh filter.");
    // Bones are matched to the mesh by their place in the list, so a mesh with another bone order
    // needs a new list as well.
    lua.Class<SkinnedMeshRenderer, Renderer>("Engine.SkinnedMeshRenderer")
        .DescribeClass("Draws a mesh bent by the bones of a skeleton.")
        .Property<&SkinnedMeshRenderer::GetMesh, &SkinnedMeshRenderer::SetMesh>("mesh")
        .Describe("The mesh that it bends.")
        .Property<&SkinnedMeshRenderer::GetBones, &SkinnedMeshRenderer::SetBones>("bones")
        .Describe("The transforms of the bones, in the mesh's order.")
        .Property<&SkinnedMeshRenderer::GetRootBone, &SkinnedMeshRenderer::SetRootBone>("rootBone")
        .Describe("The transform that the skeleton hangs from.");
    // Measuring happens by itself at the first drawing, so a script that alters the renderers'
    // size after that calls RecalculateBounds.
    lua.Class<LodGroup, Component>("Engine.LodGroup")
        .DescribeClass("Shows one of several sets of renderers, by how large the object looks to each camera.")
        .Method<&LodGroup::RecalculateBounds>("RecalculateBounds")
        .Describe("Measures the renderers again; otherwise that happens at the first drawing.");

    // Comes after Renderer is registered, because ParticleRenderer and RibbonRenderer name it as
    // their base.
    ExportEffects(lua);
}

} // namespace vantor
