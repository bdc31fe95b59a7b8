#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Sound.h"
#include "engine/world/Component.h"

namespace vantor::engine {

/// Plays a clip while it is running: evenly in both ears or, if it is spatial, from where it stands.
class AudioSource final : public Component {
public:
    AudioClip* GetClip() const { return mClip.Get(); }
    /// Another clip stops the one that is playing.
    void SetClip(AudioClip* clip);

    float GetVolume() const { return mVolume; }
    /// Kept within 0..1.
    void SetVolume(float volume);
    bool IsLooping() const { return mLoop; }
    void SetLoop(bool loop);

    /// A spatial source is panned, and fades with the listener's distance from full volume to silence.
    bool IsSpatial() const { return mSpatial; }
    void SetSpatial(bool spatial);

    /// From the start. Does nothing unless the source is running.
    void Play() { Start(0); }
    void PlayDelayed(float seconds) { Start(std::max(seconds, 0.0f)); }
    /// The same, at once and from that far into the clip.
    void PlayFrom(float seconds) { Start(-std::max(seconds, 0.0f)); }
    void Stop() { mSound.Stop(); }
    bool IsPlaying() const { return mSound.IsPlaying(); }
    float GetTime() const { return static_cast<float>(mSound.GetTime()); }

    void ListFields(FieldVisitor& fields) override;
    void OnFieldsSet() override;

    bool PlayOnEnable = false;
    float FullVolumeDistance = 1;
    float SilentDistance = 50;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnLateUpdate() override { UpdateGains(); }

    void Start(float delay);
    void UpdateGains();

    Ref<AudioClip> mClip;
    float mVolume = 1;
    bool mLoop = false;
    bool mSpatial = false;
    Sound mSound;
};

} // namespace vantor::engine
