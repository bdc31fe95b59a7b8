/*
 * Plays and stops sound and film on the components of a transform, and gives these operations to
 * Lua. The sound operations meet in the source's clip: PlayAudio sets it, StopAudio clears it and
 * GetAudioClipLength reads it.
 */
#include "facade/MediaOperations.h"

#include "binding/Exports.h"
#include "engine/video/VideoPlayer.h"
#include "resources/assets/AssetManager.h"

namespace vantor::TransformExtensions {

using engine::AudioClip;
using engine::AudioSource;
using engine::Transform;

void PlayAudio(Transform& self, std::string_view bundle, std::string_view clip, float delay, bool loop) {
    With<AudioSource>(self, [&](AudioSource& source) {
        // Everything that changes the source stands behind this lookup, so a clip that is not
        // found leaves the current sound and its looping as they were. Clip and loop are set
        // before the start so that the delayed play begins with them.
        if (AudioClip* loaded = AssetManager::Instance().GetAssetObjWithType<AudioClip>(bundle, clip)) {
            source.SetClip(loaded);
            source.SetLoop(loop);
            source.PlayDelayed(delay);
        }
    });
}

void StopAudio(Transform& self) {
    With<AudioSource>(self, [](AudioSource& source) {
        source.Stop();
        source.SetClip(nullptr);
    });
}

float GetAudioClipLength(Transform& self) {
    const AudioClip* clip = Forward<Transform, &AudioSource::GetClip>(self);
    // A null clip, as StopAudio leaves it, gives 0.
    return clip ? clip->GetLength() : 0;
}

void PlayVideo(Transform& self, std::string address) {
    With<engine::VideoPlayer>(self, [&](engine::VideoPlayer& player) {
        // The string is moved out, so this callback can hand the address over only once.
        player.SetUrl(std::move(address));
        player.Play();
    });
}

} // namespace vantor::TransformExtensions

namespace vantor {

void ExportMediaOperations(binding::Exports& lua) {
    using namespace TransformExtensions;
    lua.Extend<engine::Transform>()
        .Method<&PlayAudio>("PlayAudio")
        .Describe("Plays a loaded clip of a bundle on the object's audio source after a delay, looping or not; nothing "
                  "if it is not loaded.",
                  "bundle, clip, delay, loop")
        .Method<&StopAudio>("StopAudio")
        .Describe("Stops the object's audio source and clears its clip.")
        .Method<&GetAudioClipLength>("GetAudioClipLength")
        .Describe("The length in seconds of the clip of the object's audio source, 0 without one.")
        .Method<SetAudioVolume>("SetAudioVolume")
        .Describe("Sets the loudness of the object's audio source, from 0 to 1.", "volume")
        .Method<&PlayVideo>("PlayVideo")
        .Describe("Plays a film file or address on the object's video player.", "address");
}

} // namespace vantor
