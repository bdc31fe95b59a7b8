/*
 * Lets scripts drive animators, timeline directors and cut-scenes through a transform. Most
 * functions find the component from the transform, set its public fields and then call it; the
 * helpers With, Assign, Forward and LookUp do the finding. Directors are reached in three ways: by
 * child path, by name within the subtree, or as the one that a lookup from the transform gives.
 * ExportAnimationOperations binds the functions, together with the forwarders declared in the
 * header, as methods of Transform.
 */
#include "facade/AnimationOperations.h"

#include "binding/Exports.h"
#include "scene/animation/CutScenes.h"

namespace vantor::TransformExtensions {
namespace {

using engine::Animator;
using engine::TimelineDirector;
using engine::Transform;

// Play and ReplayAnimation name this layer outright, while PlayAnimation leaves the choice of
// layer to the animator.
constexpr int kBaseLayer = 0;

// Shared by PlayAnimation and ReplayAnimation, which differ only in the layer they pass. Speed
// belongs to the animator and not to the fade, so it stays in force after the fade, until
// something sets it again.
void CrossFade(Transform& self, int stateHash, float speed, float duration, int layer) {
    With<Animator>(self, [&](Animator& animator) {
        animator.Speed = speed;
        animator.CrossFade(stateHash, duration, layer);
    });
}

// Looks on the child itself, not below it. Null means either that the path leads to no child or
// that the child has no director, and callers treat the two alike.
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

// Starts the state at once, without a fade, and leaves the animator's speed as it was, unlike the
// two functions above.
void PlayAnimationTo(Transform& self, int stateHash, float normalizedTime) {
    With<Animator>(self, [&](Animator& animator) { animator.Play(stateHash, kBaseLayer, normalizedTime); });
}

void SetAnimatorValueInt(Transform& self, int parameterHash, int value, float speed) {
    // The speed is written before the parameter, so a transition that the new value sets off
    // already runs at it.
    With<Animator>(self, [&](Animator& animator) {
        animator.Speed = speed;
        animator.SetInteger(parameterHash, value);
    });
}

void SetAlwaysAnimate(Transform& self, bool always) {
    using enum engine::AnimatorCulling;
    // False selects CullCompletely, the strictest setting, so switching this off does not bring
    // back a culling mode set earlier by other means.
    Assign<Transform, &Animator::Culling>(self, always ? AlwaysAnimate : CullCompletely);
}

bool IsAnimationEnd(Transform& self) {
    // The whole part of normalizedTime counts finished passes: 0.5 is halfway through the first,
    // and 2.25 is a quarter into the third. The test therefore stays true for a looping state from
    // its first pass on, until another state becomes current.
    return With<Animator>(self, [](Animator& animator) { return animator.GetCurrentState().normalizedTime >= 1; });
}

float GetAnimDuration(Transform& self, std::string_view clipName) {
    // Each step may come up empty: no controller, or no clip of that name in it. Both end in a
    // length of 0, which a caller can't tell from a clip that has no length.
    const engine::AnimatorController* controller = Forward<Transform, &Animator::GetController>(self);
    const engine::AnimationClip* clip = controller ? controller->FindClip(clipName) : nullptr;
    return clip ? clip->GetLength() : 0;
}

void PlayDirector(Transform& self, std::string_view childPath) {
    if (TimelineDirector* director = FindDirectorAt(self, childPath)) {
        // Play begins at InitialTime, so a value left from elsewhere is cleared first to start at
        // the beginning.
        director->InitialTime = 0;
        director->Play();
    }
}

void StopDirector(Transform& self, std::string_view objectName) {
    // Compares names in the order of the search and stops at the first match; further directors of
    // the same name play on. No match means nothing happens.
    for (const auto& director : self.GetSceneObject().GetComponentsInChildren<TimelineDirector>())
        if (director->GetName() == objectName) {
            // Cleared here as well, so that a later start by other means does not begin partway
            // in.
            director->InitialTime = 0;
            return director->Stop();
        }
}

void SetDirectorMode(Transform& self, int mode) {
    using enum engine::DirectorWrapMode;
    // For example, 1 gives Loop and 2 gives None, while 0, 3 and -1 all give Hold.
    Assign<Transform, &TimelineDirector::Wrap>(self, mode == 1 ? Loop : mode == 2 ? None : Hold);
}

// A null target is ignored before any director is looked up, so it does not unbind a character
// that is already on the track.
void AttachToDirector(Transform& self, std::string_view trackName, Transform* target) {
    if (target)
        With<TimelineDirector, Lookup::ActiveSubtree>(
            self, [&](TimelineDirector& director) { AttachCharacter(director, trackName, *target); });
}

bool IsPlayDirectorBy(Transform& self, std::string_view childPath) {
    const TimelineDirector* director = FindDirectorAt(self, childPath);
    // A missing child or director reads as not playing.
    return director && director->IsPlaying();
}

} // namespace vantor::TransformExtensions

namespace vantor {

// Registers the script names. Entries with an ampersand are functions of this file; those without
// one are constexpr forwarders from the header, passed by value.
void ExportAnimationOperations(binding::Exports& lua) {
    using namespace TransformExtensions;
    // The second text of Describe lists the script's arguments. The transform itself is not among
    // them, since it is the object the method is called on.
    lua.Extend<engine::Transform>()
        .Method<&PlayAnimation>("PlayAnimation")
        .Describe("Cross-fades to the start of a state, on whichever layer holds it, at a speed.",
                  "stateHash, speed, seconds")
        .Method<&ReplayAnimation>("ReplayAnimation")
        .Describe("Cross-fades to the start of a state on the base layer, at a speed.", "stateHash, speed, seconds")
        .Method<&PlayAnimationTo>("PlayAnimationTo")
        .Describe("Plays a state on the base layer from a normalised time.", "stateHash, normalizedTime")
        .Method<&SetAnimatorValueInt>("SetAnimatorValueInt")
        .Describe("Sets an integer parameter of the object's animator, and its speed.", "parameterHash, value, speed")
        .Method<SetAnimSpeed>("SetAnimSpeed")
        .Describe("Sets the speed of the object's animator.", "speed")
        .Method<SetKeepStateOnDisable>("SetKeepStateOnDisable")
        .Describe("Whether the object's animator keeps its state when switched off.", "keep")
        .Method<&SetAlwaysAnimate>("SetAlwaysAnimate")
        .Describe("Whether the object's animator runs while no camera sees it.", "always")
        .Method<&IsAnimationEnd>("IsAnimationEnd")
        .Describe(
            "Whether the state of the object's animator has played to its end; a looping one after its first pass.")
        .Method<&GetAnimDuration>("GetAnimDuration")
        .Describe("The length in seconds of a clip of the object's animator, 0 if there is none.", "clipName")
        .Method<&PlayDirector>("PlayDirector")
        .Describe("Plays the director of the child at a path from the start.", "childPath")
        .Method<&StopDirector>("StopDirector")
        .Describe("Stops the director of an object of that name in the active subtree.", "objectName")
        .Method<&SetDirectorMode>("SetDirectorMode")
        .Describe("How the directors below end: 1 loops, 2 stops, anything else holds.", "mode")
        .Method<&AttachToDirector>("AttachToDirector")
        .Describe("Binds a character to a track of the first director of the active subtree.", "trackName, target")
        .Method<&IsPlayDirectorBy>("IsPlayDirectorBy")
        .Describe("Whether the director of the child at a path plays.", "childPath")
        .Method<PlayCG>("PlayCG")
        .Describe("Plays the object's cut-scene from the start, or only its second stage once the first has ended.")
        .Method<ReplayCG>("ReplayCG")
        .Describe("Plays the object's cut-scene from the start.")
        .Method<StopCG>("StopCG")
        .Describe("Stops the object's cut-scene.");
}

} // namespace vantor
