#include "binding/Exports.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "script/engine/EngineExports.h"

namespace vantor {

void ExportAudio(binding::Exports& lua) {
    using namespace engine;
    lua.Class<AudioClip, Asset>("Engine.AudioClip").Property<&AudioClip::GetLength>("length");

    lua.Class<AudioListener, Component>("Engine.AudioListener");

    lua.Class<AudioSource, Component>("Engine.AudioSource")
        .Property<&AudioSource::GetClip, &AudioSource::SetClip>("clip")
        .Property<&AudioSource::GetVolume, &AudioSource::SetVolume>("volume")
        .Property<&AudioSource::IsLooping, &AudioSource::SetLoop>("loop")
        .Property<&AudioSource::IsSpatial, &AudioSource::SetSpatial>("spatial")
        .Property<&AudioSource::IsPlaying>("isPlaying")
        .Property<&AudioSource::GetTime>("time")
        .Field<&AudioSource::PlayOnEnable>("playOnEnable")
        .Field<&AudioSource::FullVolumeDistance>("fullVolumeDistance")
        .Field<&AudioSource::SilentDistance>("silentDistance")
        .Method<&AudioSource::Play>("Play")
        .Method<&AudioSource::PlayDelayed>("PlayDelayed")
        .Method<&AudioSource::Stop>("Stop");
}

} // namespace vantor
