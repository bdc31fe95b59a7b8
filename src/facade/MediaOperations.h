#pragma once

// The receiver's audio source and video player.

#include "binding/Forward.h"
#include "engine/audio/AudioSource.h"
#include "facade/Forwarding.h"

namespace vantor::TransformExtensions {

/// If the clip is not loaded, nothing changes.
void PlayAudio(engine::Transform& self, std::string_view bundle, std::string_view clip, float delay, bool loop);
/// Also clears the clip.
void StopAudio(engine::Transform& self);
float GetAudioClipLength(engine::Transform& self);
inline constexpr auto SetAudioVolume = Forward<engine::Transform, &engine::AudioSource::SetVolume>;

/// The address is a file's path or a URL.
void PlayVideo(engine::Transform& self, std::string address);

} // namespace vantor::TransformExtensions

namespace vantor {

void ExportMediaOperations(binding::Exports& lua);

} // namespace vantor
