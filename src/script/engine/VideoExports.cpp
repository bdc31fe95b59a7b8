#include "binding/Exports.h"
#include "engine/render/Texture2D.h"
#include "engine/video/VideoDisplay.h"
#include "engine/video/VideoPlayer.h"
#include "script/engine/EngineExports.h"

namespace vantor {

void ExportVideo(binding::Exports& lua) {
    using namespace engine;
    lua.Class<VideoPlayer, Component>("Engine.VideoPlayer")
        .Property<&VideoPlayer::GetUrl, &VideoPlayer::SetUrl>("url")
        .Property<&VideoPlayer::IsPlaying>("isPlaying")
        .Property<&VideoPlayer::GetTime>("time")
        .Property<&VideoPlayer::GetTexture>("texture")
        .Field<&VideoPlayer::Loop>("loop")
        .Method<&VideoPlayer::Play>("Play")
        .Method<&VideoPlayer::Pause>("Pause")
        .Method<&VideoPlayer::Stop>("Stop");

    lua.Class<VideoDisplay, RawImage>("Engine.VideoDisplay").Field<&VideoDisplay::Player>("player");
}

} // namespace vantor
