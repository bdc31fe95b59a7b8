/*
 * Makes VideoController available to Lua, with the call order and player handling left to the
 * controller itself.
 */
#include "ui/video/VideoExports.h"

#include "binding/Exports.h"
#include "ui/video/VideoController.h"

namespace vantor {

// Scripts depend on these strings, and on the parameter order of the C++ methods: PlayWithName
// takes name, loop and useStreaming in that order. GetMoviePath is public in C++ but is not
// offered to scripts.
void ExportVideoController(binding::Exports& lua) {
    lua.Class<VideoController, engine::Component>("VantorClient.VideoController")
        .DescribeClass("The scripts' way to play a film on an interface object whose child \"image\" shows it.")
        .Method<&VideoController::PlayWithName>("PlayWithName")
        .Describe("Activates the object and plays video/<name>.mp4: the packaged one if asked, else a downloaded one "
                  "if there is one.",
                  "name, loop, useStreaming")
        .Method<&VideoController::GetVideoPlaying>("GetVideoPlaying")
        .Describe("Whether the film plays.")
        .Method<&VideoController::Play>("Play")
        .Describe("Plays, or goes on after a pause.")
        .Method<&VideoController::Pause>("Pause")
        .Describe("Holds the film where it is.")
        .Method<&VideoController::Stop>("Stop")
        .Describe("Stops the film.")
        .Method<&VideoController::SetPlayEndHandler>("SetPlayEndHandler")
        .Describe("Sets the function called when the film ends.", "handler");
}

} // namespace vantor
