/*
 * Decodes the sound before the asset is made, and silences its players before letting the samples
 * go.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Mixer.h"

namespace vantor::engine {

AssetMaker AudioClip::Decode(Bytes content) {
    return [samples = AudioSamples::DecodeWav(content)]() mutable -> Asset& {
        return Create<AudioClip>(std::move(samples));
    };
}

void AudioClip::UnloadSamples() {
    // Each playing sound holds a share of the samples, so the reset alone would neither silence it
    // nor free them.
    if (mSamples)
        Mixer::Get().StopAllOf(*mSamples);
    mSamples.reset();
}

} // namespace vantor::engine
