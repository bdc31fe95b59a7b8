#pragma once

// What a renderer is drawn with. An operation on *own* materials changes the renderer's private copies, never the
// assets; one "WithRenderers" reaches every renderer on active objects at and below the receiver.

#include "binding/Forward.h"
#include "facade/Forwarding.h"
#include "rendering/materials/MaterialController.h"

namespace vantor {

namespace TransformExtensions {

using engine::Transform;

inline constexpr auto SetCommonMaterial = Forward<Transform, &MaterialController::SetCommonMaterial, Lookup::GetOrAdd>;
inline constexpr auto SetMainMaterial = Forward<Transform, &MaterialController::SetMainMaterial, Lookup::GetOrAdd>;
inline constexpr auto ClearAllMaterial = Forward<Transform, &MaterialController::ClearAllMaterial>;
inline constexpr auto SetCommonMaterialColor = Forward<Transform, &MaterialController::SetCommonMaterialColor>;
inline constexpr auto SetCommonMaterialFloat = Forward<Transform, &MaterialController::SetCommonMaterialFloat>;
inline constexpr auto SetCommonMaterialInt = Forward<Transform, &MaterialController::SetCommonMaterialInt>;
inline constexpr auto SetCommonMaterialTex = Forward<Transform, &MaterialController::SetCommonMaterialTex>;
inline constexpr auto DoCommonMaterialColor = Forward<Transform, &MaterialController::DoCommonMaterialColor>;
inline constexpr auto DoCommonMaterialInt = Forward<Transform, &MaterialController::DoCommonMaterialInt>;
inline constexpr auto DoCommonMaterialFloat = Forward<Transform, &MaterialController::DoCommonMaterialFloat>;
/// The form of DoCommonMaterialFloat that is given the material itself.
void DoMaterialFloat(Transform& self, engine::Material& material, int id, float duration, float from, float to);

/// Appends a pooled material of that name to each renderer of the active subtree; nothing for an unknown name.
void AddMaterial(Transform& self, std::string_view name);
/// Takes the materials whose names begin so off those renderers, and frees them.
void RemoveMaterial(Transform& self, std::string_view prefix);

inline constexpr auto SetRendererMaterial = Forward<Transform, &engine::Renderer::SetSharedMaterial>;
inline constexpr auto GetRendererMaterial = Forward<Transform, &engine::Renderer::GetOwnMaterial>;
/// On the first own material.
void SetMaterialEnableKeyword(Transform& self, std::string_view keyword);
void SetMaterialDisableKeyword(Transform& self, std::string_view keyword);
/// On all own materials. The channels run from 0 to 255.
void SetMaterialFloat(Transform& self, std::string_view property, float value);
void SetMaterialColor(Transform& self, std::string_view property, float r, float g, float b, float a);

/// With `reverse` the value comes back to `from`, which takes as long again.
void TweenMaterialFloat(Transform& self, std::string_view property, float from, float to, float duration, bool reverse);
void TweenMaterialFloatWithRenderers(Transform& self, std::string_view property, float from, float to, float duration,
                                     bool reverse);
/// Also moves the receiver to the local height `y`. `x` and `z` are not used.
void TweenFadeWithRenderers(Transform& self, std::string_view property, float from, float to, float x, float y, float z,
                            float duration);

} // namespace TransformExtensions

void ExportMaterialOperations(binding::Exports& lua);

} // namespace vantor
