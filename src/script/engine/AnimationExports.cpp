#include "binding/Exports.h"
#include "engine/animation/Animator.h"
#include "engine/animation/LookAtConstraint.h"
#include "engine/animation/SpringBone.h"
#include "engine/animation/TimelineDirector.h"
#include "engine/world/SceneObject.h"
#include "script/engine/EngineExports.h"

namespace vantor {
namespace {

using namespace engine;

void Play(Animator& animator, int stateHash) {
    animator.Play(stateHash);
}

void GetCurrentState(Animator& animator, std::optional<int> layer, int& hash, float& normalizedTime) {
    const AnimatorStateInfo state = animator.GetCurrentState(layer.value_or(0));
    hash = state.hash;
    normalizedTime = state.normalizedTime;
}

void ExportAnimators(binding::Exports& lua) {
    lua.Class<AnimationClip, Asset>("Engine.AnimationClip")
        .Property<&AnimationClip::GetLength>("length")
        .Property<&AnimationClip::IsLooping>("loop");

    lua.Class<AnimationEvent>("Engine.AnimationEvent")
        .Constructor<&binding::New<AnimationEvent>>()
        .Field<&AnimationEvent::stringParameter>("stringParameter");

    lua.Class<AnimatorController, Asset>("Engine.AnimatorController").Method<&AnimatorController::FindClip>("FindClip");

    lua.Class<Animator, Component>("Engine.Animator")
        .Static<&HashAnimationName>("StringToHash")
        .Property<&Animator::GetController, &Animator::SetController>("controller")
        .Field<&Animator::Speed>("speed")
        .Field<&Animator::Culling>("culling")
        .Field<&Animator::KeepStateOnDisable>("keepStateOnDisable")
        .Method<&Play, &Animator::Play>("Play")
        .Method<&GetCurrentState>("GetCurrentState")
        .Method<&Animator::SetInteger>("SetInteger")
        .Method<&Animator::GetInteger>("GetInteger");
}

void ExportTimelines(binding::Exports& lua) {
    lua.Class<Timeline, Asset>("Engine.Timeline").Property<&Timeline::GetDuration>("duration");

    lua.Class<TimelineDirector, Component>("Engine.TimelineDirector")
        .Property<&TimelineDirector::GetTimeline, &TimelineDirector::SetTimeline>("timeline")
        .Property<&TimelineDirector::GetTime, &TimelineDirector::SetTime>("time")
        .Property<&TimelineDirector::GetDuration>("duration")
        .Property<&TimelineDirector::IsPlaying>("isPlaying")
        .Field<&TimelineDirector::Wrap>("wrapMode")
        .Field<&TimelineDirector::Speed>("speed")
        .Method<&TimelineDirector::Bind>("Bind")
        .Method<&TimelineDirector::GetBinding>("GetBinding")
        .Method<&TimelineDirector::Play>("Play")
        .Method<&TimelineDirector::Pause>("Pause")
        .Method<&TimelineDirector::Resume>("Resume")
        .Method<&TimelineDirector::Stop>("Stop");
}

} // namespace

void ExportAnimation(binding::Exports& lua) {
    ExportAnimators(lua);
    ExportTimelines(lua);

    lua.Class<LookAtConstraint, Component>("Engine.LookAtConstraint")
        .Property<&LookAtConstraint::GetSourceCount>("sourceCount")
        .Method<&LookAtConstraint::AddSource>("AddSource")
        .Method<&LookAtConstraint::SetSourceWeight>("SetSourceWeight");

    lua.Class<SpringBone, Component>("Engine.SpringBone");
}

} // namespace vantor
