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
    return clip ? clip->GetLength() : 0;
}

void PlayVideo(Transform& self, std::string address) {
    With<engine::VideoPlayer>(self, [&](engine::VideoPlayer& player) {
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
        .Method<&StopAudio>("StopAudio")
        .Method<&GetAudioClipLength>("GetAudioClipLength")
        .Method<SetAudioVolume>("SetAudioVolume")
        .Method<&PlayVideo>("PlayVideo");
}

} // namespace vantor
