/*
 * Publishes the animation event listener and the two cut-scene players to Lua, and adds a
 * cut-scene lookup to the asset manager. It is one chain of registration calls per class, in which
 * a Describe documents the member registered just before it. Most entries bind C++ members
 * directly. Two local functions stand in where that is not enough: one passes the Lua state on,
 * the other gets from a stored template to its director.
 */
#include "scene/animation/AnimationExports.h"

#include "binding/Exports.h"
#include "engine/world/SceneObject.h"
#include "resources/assets/AssetManager.h"
#include "scene/animation/AnimEventListener.h"
#include "scene/animation/CGDirector.h"
#include "scene/animation/DirectorHandler.h"

namespace vantor {
namespace {

using binding::Overload;

// The listener's own getter needs the Lua state, so the property is bound to a raw Lua function
// that hands the state over and pushes the result itself.
int GetEmptyArg(lua_State* lua) {
    binding::StackGuard stack(lua);
    binding::Read<AnimEventListener>(lua, 1).GetEmptyArg(lua).Push(lua);
    // The count has to match what was pushed: one value here, which Lua takes off the top of the
    // stack as the result.
    return stack.Returns(1);
}

/// A cut-scene is stored as the template that carries its director.
CGDirector* GetCGDirector(AssetManager& assets, std::string_view bundleName, std::string_view assetName) {
    const auto* cutScene = assets.GetAssetObjWithType<engine::SceneObject>(bundleName, assetName);
    // The director belongs to the template itself, as nothing is instantiated here. An asset that
    // is not found and a template without a director both give null, which a script sees as nil.
    return cutScene ? cutScene->GetComponent<CGDirector>() : nullptr;
}

} // namespace

// Scripts depend on the strings, not on the C++ names: a member can be renamed freely while its
// string stays, but changing a string breaks the scripts that use it.
void ExportSceneAnimation(binding::Exports& lua) {
    // EMPTY_ARG is read through a listener, not through the class. RemoveEvent has two C++
    // overloads under one Lua name; each needs Overload with its signature, because the bare
    // member address would be ambiguous.
    lua.Class<AnimEventListener, engine::Component>("VantorClient.AnimEventListener")
        .DescribeClass("Calls scripts back at chosen moments of the clips that its object's animator plays.")
        .Property<&GetEmptyArg>("EMPTY_ARG")
        .Describe("A value that counts as no argument for AddEvent2.")
        .Static<&AnimEventListener::Get>("Get")
        .Describe("The object's listener, added if it is missing; nil for no object.", "object")
        .Method<&AnimEventListener::AddEvent1>("AddEvent1")
        .Describe("Calls a function when a clip reaches a time; false if the animator has no such clip.",
                  "clipName, seconds, callback")
        .Method<&AnimEventListener::AddEvent2>("AddEvent2")
        .Describe("Calls a function with an argument when a clip reaches a time; these silence AddEvent1's at the same "
                  "moment.",
                  "clipName, seconds, callback, argument")
        .Method<Overload<void(const std::string&)>(&AnimEventListener::RemoveEvent),
                Overload<void(const std::string&, float)>(&AnimEventListener::RemoveEvent)>("RemoveEvent")
        .Describe("Takes the events off a clip, or those at one time, and strips it of all other events too.",
                  "clipName | clipName, seconds")
        .Method<&AnimEventListener::OnAnimEvent>("OnAnimEvent")
        .Describe("Handles an animation event as if the clip had sent it.", "event")
        .Method<&AnimEventListener::Print>("Print")
        .Describe("Logs the events that it added.");

    // Indices go through unchanged and count from 0, unlike Lua's own arrays. In a started list of
    // three, the entries are 0, 1 and 2, IsPlayEnd(2) is true, and PlayDirector(3) only stops what
    // is playing.
    lua.Class<DirectorHandler, engine::Component>("VantorClient.DirectorHandler")
        .DescribeClass("Runs a cut-scene of several directors in turn, and reports the end of each to a script.")
        .Field<&DirectorHandler::isPlayOnStart>("isPlayOnStart")
        .Describe("Whether it plays its first entry when it starts.")
        .Method<&DirectorHandler::PlayDirector>("PlayDirector")
        .Describe("Plays an entry of the list by index, resetting the one that plays; beyond the list nothing plays.",
                  "index")
        .Method<&DirectorHandler::StopDirector>("StopDirector")
        .Describe("Stops the entry that plays.")
        .Method<&DirectorHandler::ResetDirectorBy>("ResetDirectorBy")
        .Describe("Rewinds an entry's director and deactivates its object.", "index")
        .Method<&DirectorHandler::ResetAllDirector>("ResetAllDirector")
        .Describe("Rewinds every entry.")
        .Method<&DirectorHandler::SetCurrentSpeed>("SetCurrentSpeed")
        .Describe("Sets the speed of the entry that plays.", "speed")
        .Method<&DirectorHandler::AddPlayEndCallback>("AddPlayEndCallback")
        .Describe("Replaces the function called with an entry's index when it ends; playing or stopping in it replaces "
                  "the next entry.",
                  "callback")
        .Method<&DirectorHandler::AttachToDirector>("AttachToDirector")
        .Describe("Binds a transform to a track of an entry's director.", "index, trackName, transform")
        .Method<&DirectorHandler::AttachToAllDirector>("AttachToAllDirector")
        .Describe("Binds a transform to a track of every entry's director.", "trackName, transform")
        .Method<&DirectorHandler::IsPlayEnd>("IsPlayEnd")
        .Describe("Whether an index is that of the last entry.", "index")
        .Method<&DirectorHandler::GetCGCount>("GetCGCount")
        .Describe("How many entries the list has.");

    // The two directors are not bound, so scripts control the cut-scene only as a whole. StopCG
    // also forgets the hand-over, so that a later PlayCG begins with the first stage again.
    lua.Class<CGDirector, engine::Component>("VantorClient.CGDirector")
        .DescribeClass("A cut-scene in two stages: the first director plays once, and then hands over to the second.")
        .Method<&CGDirector::PlayCG>("PlayCG")
        .Describe("Plays from the start, or only the second stage once the first has ended.")
        .Method<&CGDirector::ReplayCG>("ReplayCG")
        .Describe("Plays from the start.")
        .Method<&CGDirector::StopCG>("StopCG")
        .Describe("Stops the cut-scene.");

    // Extend gives no Lua name, unlike Class, as it adds to the asset manager's existing binding.
    // The function's first parameter is the manager it is called on, so a script passes just the
    // two names.
    lua.Extend<AssetManager>()
        .Method<&GetCGDirector>("GetCGDirector")
        .Describe("The director of a loaded cut-scene template of a bundle, or nil.", "bundle, asset");
}

} // namespace vantor
