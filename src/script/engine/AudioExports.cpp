/*
 * Registers sound clips, the listener and the sources with the script binding, in one chain of
 * builder calls for each class. A script gives a source a clip and then starts it, either by Play
 * or PlayDelayed or by leaving playOnEnable set. The playing state and the time are read-only, so
 * a script cannot seek through them.
 */
#include "binding/Exports.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "script/engine/EngineExports.h"

namespace vantor {

void ExportAudio(binding::Exports& lua) {
    using namespace engine;
    lua.Class<AudioClip, Asset>("Engine.AudioClip")
        .DescribeClass("A sound, loaded from a bundle.")
        .Property<&AudioClip::GetLength>("length")
        .Describe("Its length in seconds.");

    lua.Class<AudioListener, Component>("Engine.AudioListener")
        .DescribeClass("The ears of the scene: spatial sources are heard from where its object is.");

    // Properties with a setter go through engine code on assignment, while playOnEnable and the
    // two distances are plain fields. The distances work as a pair: with 2 and 10, a spatial
    // source is at full volume at 1.5, somewhere between at 6 and silent at 10.
    lua.Class<AudioSource, Component>("Engine.AudioSource")
        .DescribeClass("Plays a clip, on its own or from where its object is.")
        .Property<&AudioSource::GetClip, &AudioSource::SetClip>("clip")
        .Describe("The sound that it plays.")
        .Property<&AudioSource::GetVolume, &AudioSource::SetVolume>("volume")
        .Describe("Its loudness, from 0 to 1.")
        .Property<&AudioSource::IsLooping, &AudioSource::SetLoop>("loop")
        .Describe("Whether it starts again at the end.")
        .Property<&AudioSource::IsSpatial, &AudioSource::SetSpatial>("spatial")
        .Describe("Whether it is panned and fades with the listener's distance.")
        .Property<&AudioSource::IsPlaying>("isPlaying")
        .Describe("Whether it plays now.")
        .Property<&AudioSource::GetTime>("time")
        .Describe("Seconds into the clip.")
        .Field<&AudioSource::PlayOnEnable>("playOnEnable")
        .Describe("Whether it starts when the component is enabled.")
        .Field<&AudioSource::FullVolumeDistance>("fullVolumeDistance")
        .Describe("Up to this distance from the listener a spatial source plays at full volume.")
        .Field<&AudioSource::SilentDistance>("silentDistance")
        .Describe("From this distance from the listener a spatial source is silent.")
        .Method<&AudioSource::Play>("Play")
        .Describe("Plays the clip from the start.")
        .Method<&AudioSource::PlayDelayed>("PlayDelayed")
        .Describe("Plays the clip from the start after a wait in seconds.", "seconds")
        .Method<&AudioSource::Stop>("Stop")
        .Describe("Stops playing.");
}

} // namespace vantor
