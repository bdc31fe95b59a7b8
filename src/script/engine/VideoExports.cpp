/*
 * Registers film playback with Lua in two classes: VideoPlayer decodes a film into a texture, and
 * VideoDisplay puts that player's frames on an image of the interface.
 */
#include "binding/Exports.h"
#include "engine/render/Texture2D.h"
#include "engine/video/VideoDisplay.h"
#include "engine/video/VideoPlayer.h"
#include "script/engine/EngineExports.h"

namespace vantor {

void ExportVideo(binding::Exports& lua) {
    using namespace engine;
    // A script sets url and loop, but time, texture and isPlaying have no setter: playback is
    // steered through Play, Pause and Stop, and assigning time is no way to seek.
    lua.Class<VideoPlayer, Component>("Engine.VideoPlayer")
        .DescribeClass("Plays a film file into a texture.")
        .Property<&VideoPlayer::GetUrl, &VideoPlayer::SetUrl>("url")
        .Describe("The path of the film.")
        .Property<&VideoPlayer::IsPlaying>("isPlaying")
        .Describe("Whether it plays now.")
        .Property<&VideoPlayer::GetTime>("time")
        .Describe("Seconds into the film.")
        .Property<&VideoPlayer::GetTexture>("texture")
        .Describe("The texture that shows the current frame.")
        .Field<&VideoPlayer::Loop>("loop")
        .Describe("Whether it starts again at the end.")
        .Method<&VideoPlayer::Play>("Play")
        .Describe("Plays, or goes on after a pause.")
        .Method<&VideoPlayer::Pause>("Pause")
        .Describe("Holds the film where it is.")
        .Method<&VideoPlayer::Stop>("Stop")
        .Describe("Stops, back at the start.");

    // The display has no playback methods, so a script starts and stops the film on the player
    // that it points at.
    lua.Class<VideoDisplay, RawImage>("Engine.VideoDisplay")
        .DescribeClass("Shows a video player's frames on the object's image.")
        .Field<&VideoDisplay::Player>("player")
        .Describe("The video player whose frames it shows.");
}

} // namespace vantor
