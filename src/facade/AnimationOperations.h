#pragma once

// Animators and cut-scenes. States and parameters go by their hashes.

#include "binding/Forward.h"
#include "engine/animation/Animator.h"
#include "facade/Forwarding.h"
#include "scene/animation/CGDirector.h"

namespace vantor::TransformExtensions {

/// Cross-fades over `duration` seconds to the start of the state, on whichever layer holds it.
void PlayAnimation(engine::Transform& self, int stateHash, float speed, float duration);
/// The same on the base layer.
void ReplayAnimation(engine::Transform& self, int stateHash, float speed, float duration);
void PlayAnimationTo(engine::Transform& self, int stateHash, float normalizedTime);
void SetAnimatorValueInt(engine::Transform& self, int parameterHash, int value, float speed);
inline constexpr auto SetAnimSpeed = Assign<engine::Transform, &engine::Animator::Speed>;
inline constexpr auto SetKeepStateOnDisable = Assign<engine::Transform, &engine::Animator::KeepStateOnDisable>;
void SetAlwaysAnimate(engine::Transform& self, bool always);
/// Also true for a looping state after its first pass.
bool IsAnimationEnd(engine::Transform& self);
float GetAnimDuration(engine::Transform& self, std::string_view clipName);

void PlayDirector(engine::Transform& self, std::string_view childPath);
/// Names any object of the active subtree, not a path.
void StopDirector(engine::Transform& self, std::string_view objectName);
/// 1 loops, 2 stops at the end, and anything else holds.
void SetDirectorMode(engine::Transform& self, int mode);
/// Binds a character to the first director of the active subtree.
void AttachToDirector(engine::Transform& self, std::string_view trackName, engine::Transform* target);
bool IsPlayDirectorBy(engine::Transform& self, std::string_view childPath);

inline constexpr auto PlayCG = Forward<engine::Transform, &CGDirector::PlayCG>;
inline constexpr auto ReplayCG = Forward<engine::Transform, &CGDirector::ReplayCG>;
inline constexpr auto StopCG = Forward<engine::Transform, &CGDirector::StopCG>;

} // namespace vantor::TransformExtensions

namespace vantor {

void ExportAnimationOperations(binding::Exports& lua);

} // namespace vantor
