#include "facade/AnimationOperations.h"

#include "binding/Exports.h"
#include "scene/animation/CutScenes.h"

namespace vantor::TransformExtensions {
namespace {

using engine::Animator;
using engine::TimelineDirector;
using engine::Transform;

constexpr int kBaseLayer = 0;

void CrossFade(Transform& self, int stateHash, float speed, float duration, int layer) {
    With<Animator>(self, [&](Animator& animator) {
        animator.Speed = speed;
        animator.CrossFade(stateHash, duration, layer);
    });
}

TimelineDirector* FindDirectorAt(Transform& self, std::string_view childPath) {
    const Transform* child = self.Find(childPath);
    return child ? LookUp<TimelineDirector>(*child) : nullptr;
}

} // namespace

void PlayAnimation(Transform& self, int stateHash, float speed, float duration) {
    CrossFade(self, stateHash, speed, duration, Animator::kAnyLayer);
}

void ReplayAnimation(Transform& self, int stateHash, float speed, float duration) {
    CrossFade(self, stateHash, speed, duration, kBaseLayer);
}

void PlayAnimationTo(Transform& self, int stateHash, float normalizedTime) {
    With<Animator>(self, [&](Animator& animator) { animator.Play(stateHash, kBaseLayer, normalizedTime); });
}

void SetAnimatorValueInt(Transform& self, int parameterHash, int value, float speed) {
    With<Animator>(self, [&](Animator& animator) {
        animator.Speed = speed;
        animator.SetInteger(parameterHash, value);
    });
}

void SetAlwaysAnimate(Transform& self, bool always) {
    using enum engine::AnimatorCulling;
    Assign<Transform, &Animator::Culling>(self, always ? AlwaysAnimate : CullCompletely);
}

bool IsAnimationEnd(Transform& self) {
    return With<Animator>(self, [](Animator& animator) { return animator.GetCurrentState().normalizedTime >= 1; });
}

float GetAnimDuration(Transform& self, std::string_view clipName) {
    const engine::AnimatorController* controller = Forward<Transform, &Animator::GetController>(self);
    const engine::AnimationClip* clip = controller ? controller->FindClip(clipName) : nullptr;
    return clip ? clip->GetLength() : 0;
}

void PlayDirector(Transform& self, std::string_view childPath) {
    if (TimelineDirector* director = FindDirectorAt(self, childPath)) {
        director->InitialTime = 0;
        director->Play();
    }
}

void StopDirector(Transform& self, std::string_view objectName) {
    for (const auto& director : self.GetSceneObject().GetComponentsInChildren<TimelineDirector>())
        if (director->GetName() == objectName) {
            director->InitialTime = 0;
            return director->Stop();
        }
}

void SetDirectorMode(Transform& self, int mode) {
    using enum engine::DirectorWrapMode;
    Assign<Transform, &TimelineDirector::Wrap>(self, mode == 1 ? Loop : mode == 2 ? None : Hold);
}

void AttachToDirector(Transform& self, std::string_view trackName, Transform* target) {
    if (target)
        With<TimelineDirector, Lookup::ActiveSubtree>(
            self, [&](TimelineDirector& director) { AttachCharacter(director, trackName, *target); });
}

bool IsPlayDirectorBy(Transform& self, std::string_view childPath) {
    const TimelineDirector* director = FindDirectorAt(self, childPath);
    return director && director->IsPlaying();
}

} // namespace vantor::TransformExtensions

namespace vantor {

void ExportAnimationOperations(binding::Exports& lua) {
    using namespace TransformExtensions;
    lua.Extend<engine::Transform>()
        .Method<&PlayAnimation>("PlayAnimation")
        .Method<&ReplayAnimation>("ReplayAnimation")
        .Method<&PlayAnimationTo>("PlayAnimationTo")
        .Method<&SetAnimatorValueInt>("SetAnimatorValueInt")
        .Method<SetAnimSpeed>("SetAnimSpeed")
        .Method<SetKeepStateOnDisable>("SetKeepStateOnDisable")
        .Method<&SetAlwaysAnimate>("SetAlwaysAnimate")
        .Method<&IsAnimationEnd>("IsAnimationEnd")
        .Method<&GetAnimDuration>("GetAnimDuration")
        .Method<&PlayDirector>("PlayDirector")
        .Method<&StopDirector>("StopDirector")
        .Method<&SetDirectorMode>("SetDirectorMode")
        .Method<&AttachToDirector>("AttachToDirector")
        .Method<&IsPlayDirectorBy>("IsPlayDirectorBy")
        .Method<PlayCG>("PlayCG")
        .Method<ReplayCG>("ReplayCG")
        .Method<StopCG>("StopCG");
}

} // namespace vantor
