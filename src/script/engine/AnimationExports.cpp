/*
 * Registers the animation classes with the script binding, so that Lua code can reach clips,
 * controllers, animators, timelines and two bone components. Control enters at ExportAnimation,
 * the one function visible outside, which runs the two helpers and then adds the constraint and
 * the spring bone itself. Each class is a chain of builder calls in which Describe names no
 * member, so it has to stand straight after the member that it documents. Two small adapters give
 * the binding a shape of Animator's calls that member pointers alone would not.
 */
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

// Stands in for the short form of Animator::Play. A pointer to a member function carries no
// default arguments, so the call is made here, where the compiler can fill in the layer and the
// time.
void Play(Animator& animator, int stateHash) {
    animator.Play(stateHash);
}

// Hands the state back through two output references, so a script gets two plain numbers and
// AnimatorStateInfo itself needs no class in Lua.
void GetCurrentState(Animator& animator, std::optional<int> layer, int& hash, float& normalizedTime) {
    // A missing layer becomes 0; a given one goes on unchanged, so its range is not checked at
    // this level.
    const AnimatorStateInfo state = animator.GetCurrentState(layer.value_or(0));
    hash = state.hash;
    normalizedTime = state.normalizedTime;
}

void ExportAnimators(binding::Exports& lua) {
    // Both properties have a getter and no setter, so scripts read them and cannot change them.
    lua.Class<AnimationClip, Asset>("Engine.AnimationClip")
        .DescribeClass("Keyframes of an animation, which animators and timelines play.")
        .Property<&AnimationClip::GetLength>("length")
        .Describe("Its length in seconds.")
        .Property<&AnimationClip::IsLooping>("loop")
        .Describe("Whether it plays round and round.");

    lua.Class<AnimationEvent>("Engine.AnimationEvent")
        .DescribeClass("What an animation passes to its listeners at a marked time.")
        .Constructor<&binding::New<AnimationEvent>>()
        .Describe("Makes an event with an empty text.")
        .Field<&AnimationEvent::stringParameter>("stringParameter")
        .Describe("The text that the event carries.");

    lua.Class<AnimatorController, Asset>("Engine.AnimatorController")
        .DescribeClass("The states of an animator and the clips they play.")
        .Method<&AnimatorController::FindClip>("FindClip")
        .Describe("The clip of that name, or nil.", "name");

    // StringToHash comes first in practice: Play, SetInteger and GetInteger take its number, not
    // the name. "Play" is registered with two functions, the adapter for a lone hash and the
    // member for hash, layer and time. Speed, Culling and KeepStateOnDisable are bound as fields,
    // so an assignment writes the member directly and runs no setter.
    lua.Class<Animator, Component>("Engine.Animator")
        .DescribeClass("Plays an animator controller's states on its object.")
        .Static<&HashAnimationName>("StringToHash")
        .Describe("The number that names a state or a parameter.", "name")
        .Property<&Animator::GetController, &Animator::SetController>("controller")
        .Describe("The states that it plays.")
        .Field<&Animator::Speed>("speed")
        .Describe("How fast it plays: 1 normal.")
        .Field<&Animator::Culling>("culling")
        .Describe("What it does while no camera sees it: 0 animates always, 2 stands still.")
        .Field<&Animator::KeepStateOnDisable>("keepStateOnDisable")
        .Describe("Whether it keeps its state when its object is switched off, rather than starting over.")
        .Method<&Play, &Animator::Play>("Play")
        .Describe("Plays a state from its start, on any layer, or on a layer from a normalised time.",
                  "stateHash | stateHash, layer, normalizedTime")
        .Method<&GetCurrentState>("GetCurrentState")
        .Describe("The state that a layer, 0 unless given, plays: its number and its normalised time.", "layer")
        .Method<&Animator::SetInteger>("SetInteger")
        .Describe("Sets an integer parameter.", "parameterHash, value")
        .Method<&Animator::GetInteger>("GetInteger")
        .Describe("The value of an integer parameter.", "parameterHash");
}

void ExportTimelines(binding::Exports& lua) {
    lua.Class<Timeline, Asset>("Engine.Timeline")
        .DescribeClass("A cut-scene: named tracks of clips, which a director plays on the objects bound to them.")
        .Property<&Timeline::GetDuration>("duration")
        .Describe("Its length in seconds.");

    // Assigning a timeline stops the director, so a script calls Play after it, not before. Stop
    // also puts the speed back to 1: a director set to 2 and stopped plays at 1 next time unless
    // the script sets 2 again. The playing state has no setter and changes through Play, Pause,
    // Resume and Stop.
    lua.Class<TimelineDirector, Component>("Engine.TimelineDirector")
        .DescribeClass("Plays a timeline on the objects bound to its tracks.")
        .Property<&TimelineDirector::GetTimeline, &TimelineDirector::SetTimeline>("timeline")
        .Describe("The timeline that it plays; setting it stops the director.")
        .Property<&TimelineDirector::GetTime, &TimelineDirector::SetTime>("time")
        .Describe("Seconds into the timeline.")
        .Property<&TimelineDirector::GetDuration>("duration")
        .Describe("The timeline's length in seconds.")
        .Property<&TimelineDirector::IsPlaying>("isPlaying")
        .Describe("Whether it plays now.")
        .Field<&TimelineDirector::Wrap>("wrapMode")
        .Describe("What it does at the end: 0 holds, 1 loops, 2 shows the end once and stops.")
        .Field<&TimelineDirector::Speed>("speed")
        .Describe("How fast it plays: 1 normal.")
        .Method<&TimelineDirector::Bind>("Bind")
        .Describe("Binds an object to every track of that name, in place of the one before.", "track, object")
        .Method<&TimelineDirector::GetBinding>("GetBinding")
        .Describe("The object bound to a track, or nil.", "track")
        .Method<&TimelineDirector::Play>("Play")
        .Describe("Plays from the start.")
        .Method<&TimelineDirector::Pause>("Pause")
        .Describe("Holds it where it is.")
        .Method<&TimelineDirector::Resume>("Resume")
        .Describe("Plays on if it is paused.")
        .Method<&TimelineDirector::Stop>("Stop")
        .Describe("Goes back to the start at a speed of 1, leaving the objects as they are.");
}

} // namespace

void ExportAnimation(binding::Exports& lua) {
    ExportAnimators(lua);
    ExportTimelines(lua);

    // Sources are known by the order of their adding, and no removal is registered. With a
    // sourceCount of 3, SetSourceWeight takes the indices 0 to 2.
    lua.Class<LookAtConstraint, Component>("Engine.LookAtConstraint")
        .DescribeClass("Turns its object towards the weighted middle of its sources, after the animations.")
        .Property<&LookAtConstraint::GetSourceCount>("sourceCount")
        .Describe("How many sources it has.")
        .Method<&LookAtConstraint::AddSource>("AddSource")
        .Describe("Adds a transform to look towards, with a weight.", "transform, weight")
        .Method<&LookAtConstraint::SetSourceWeight>("SetSourceWeight")
        .Describe("Sets the weight of a source by its index from 0; an index out of range is an error.",
                  "index, weight");

    // Registers the type with no members of its own, so scripts can name and find it but not
    // change its settings from here.
    lua.Class<SpringBone, Component>("Engine.SpringBone")
        .DescribeClass("Settings for the secondary motion of a chain of bones, such as hair; it simulates nothing.");
}

} // namespace vantor
