/*
 * Declares the script operations on light, shadows, particles and reflections, partly as functions
 * and partly as constants. Each constant points to a function that looks for one component on the
 * receiver's own object and calls the named method on it, or does nothing if it is missing. Work
 * that needs a search below the object, a conversion or a new component is a written-out function
 * instead.
 */
#pragma once

// Baked light, shadows, particle effects and reflections.

#include "binding/Forward.h"
#include "engine/render/Renderer.h"
#include "facade/Forwarding.h"
#include "rendering/reflection/ReflectionFx.h"
#include "scene/components/EffectController.h"
#include "scene/components/ModelExtend.h"
#include "ui/layout/UIEffectController.h"

namespace vantor {

namespace RendererExtensions {

/// x and y scale the lightmap coordinates; z and w move them.
void SetLightmapInfo(engine::Renderer& self, int index, float x, float y, float z, float w);

} // namespace RendererExtensions

namespace SceneObjectExtensions {

void SetLightmapInfo(engine::SceneObject& self, int index, float x, float y, float z, float w);

} // namespace SceneObjectExtensions

namespace TransformExtensions {

using engine::Transform;

void SetLightmapInfo(Transform& self, int index, float x, float y, float z, float w);
void SetCastShadow(Transform& self, bool cast);
inline constexpr auto SetReceiveShadow = Forward<Transform, &engine::Renderer::SetReceiveShadows>;
/// For every skinned renderer of the active subtree.
void SetReceiveShadowEnabled(Transform& self, bool receive);
// Both calls need the ModelExtend on this very object; one on a child is not found.
inline constexpr auto EnableModelShadow = Forward<Transform, &ModelExtend::EnableRenderShadow>;
inline constexpr auto ResetModelShadow = Forward<Transform, &ModelExtend::ResetRenderShadow>;

inline constexpr auto PauseParitcle = Forward<Transform, &EffectController::PauseParitcle>;
inline constexpr auto PlayParitcle = Forward<Transform, &EffectController::PlayParitcle>;
inline constexpr auto ReplayParitcle = Forward<Transform, &EffectController::ReplayParitcle>;
inline constexpr auto SetQuality = Forward<Transform, &EffectController::SetQuality>;
// Names the component outright, because the lookup would otherwise ask for the class that declares
// the method, here a base of UIEffectController.
inline constexpr auto UIEffChangeMaterialMask =
    Forward<Transform, &UIEffectController::ChangeMaterialMask, Lookup::Own, UIEffectController>;
void AddInterfaceParticle(Transform& self);

void AddRealtimeReflectionComponent(Transform& self);
// An object added after an init waits for the next one, so add the objects first and then call
// RealtimeReflectionInit.
inline constexpr auto AddRealtimeReflectionObj = Forward<Transform, &ReflectionFx::AddReflectionObj>;
inline constexpr auto RealtimeReflectionInit = Forward<Transform, &ReflectionFx::Init>;

} // namespace TransformExtensions

void ExportEffectOperations(binding::Exports& lua);

} // namespace vantor
