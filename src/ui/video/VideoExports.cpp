#include "ui/video/VideoExports.h"

#include "binding/Exports.h"
#include "ui/video/VideoController.h"

namespace vantor {

void ExportVideoController(binding::Exports& lua) {
    lua.Class<VideoController, engine::Component>("VantorClient.VideoController")
        .Method<&VideoController::PlayWithName>("PlayWithName")
        .Method<&VideoController::GetVideoPlaying>("GetVideoPlaying")
        .Method<&VideoController::Play>("Play")
        .Method<&VideoController::Pause>("Pause")
        .Method<&VideoController::Stop>("Stop")
        .Method<&VideoController::SetPlayEndHandler>("SetPlayEndHandler");
}

} // namespace vantor
