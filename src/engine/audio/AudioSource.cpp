/*
 * Turns volume, position and the current listener into a left and a right gain for one Sound,
 * which does the playing. The setters pass their changes on at once. While a spatial source plays,
 * UpdateGains also runs in each late update, so that the gains follow both source and listener.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/Transform.h"

namespace vantor::engine {

void AudioSource::SetClip(AudioClip* clip) {
    if (clip != mClip.Get())
        Stop();
    mClip = clip;
}

void AudioSource::SetVolume(float volume) {
    mVolume = Clamp01(volume);
    UpdateGains();
}

void AudioSource::SetLoop(bool loop) {
    mLoop = loop;
    mSound.SetLoop(loop);
}

void AudioSource::SetSpatial(bool spatial) {
    mSpatial = spatial;
    UpdateGains();
}

void AudioSource::Start(float delay) {
    if (!IsRunning() || !mClip)
        return;
    // Set before the sound reaches the mixer, so that it does not begin with the gains of an
    // earlier one.
    UpdateGains();
    mSound.Play(mClip->GetSamples(), delay);
    // UpdateGains ran before the sound was playing and may have turned the late update off, so it
    // is asked for again here.
    SetPhaseWanted(Phase::LateUpdate, mSpatial);
}

void AudioSource::ListFields(FieldVisitor& fields) {
    fields("clip", mClip);
    fields("volume", mVolume);
    fields("loop", mLoop);
    fields("playOnEnable", PlayOnEnable);
    fields("spatial", mSpatial);
    fields("fullVolumeDistance", FullVolumeDistance);
    fields("silentDistance", SilentDistance);
}

// Runs the values through the setters, which clamp the volume and hand the loop flag and gains to
// the sound.
void AudioSource::OnFieldsSet() {
    SetLoop(mLoop);
    SetVolume(mVolume);
}

void AudioSource::OnEnable() {
    if (PlayOnEnable)
        Play();
}

void AudioSource::UpdateGains() {
    // Also ends the late updates once the sound has run out.
    SetPhaseWanted(Phase::LateUpdate, mSpatial && IsPlaying());
    if (!mSpatial)
        return mSound.SetGains(Vec2(mVolume));
    const AudioListener* listener = AudioListener::GetCurrent();
    if (!listener)
        return mSound.SetGains(Vec2());

    // With the default distances of 1 and 50, a source 25.5 away has a nearness of 24.5 / 49 =
    // 0.5.
    const Vec3 offset = GetTransform().GetPosition() - listener->GetTransform().GetPosition();
    const float distance = glm::length(offset);
    const float nearness = distance <= FullVolumeDistance
                               ? 1
                               : Clamp01((SilentDistance - distance) / (SilentDistance - FullVolumeDistance));
    // The far ear keeps a little, as it does in a room.
    const float pan = 0.8f * glm::dot(Normalized(offset), listener->GetTransform().GetRight());
    // Directly to the right, pan is 0.8, which gives 0.2 on the left and 1 on the right; straight
    // ahead, both are 1.
    mSound.SetGains(Vec2(Clamp01(1 - pan), Clamp01(1 + pan)) * mVolume * nearness);
}

} // namespace vantor::engine
