#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSamples.h"

#include <mutex>

namespace vantor::engine {

class Sound;

/// Adds the playing sounds together for the output. Mixing happens on the output's thread, so a long frame does not
/// break up the music; that thread neither allocates nor frees. The operations are for the main thread.
class Mixer {
public:
    static Mixer& Get();

    /// The output is opened when the first sound plays. Without one, or if it fails, sounds run their course unheard.
    void Start(AudioOutput::Opener opener) { mOpener = std::move(opener); }
    /// Closes the output and ends its thread.
    void Stop();

    /// Overwrites `frames` with what comes next. Safe on any thread.
    void Mix(std::span<float> frames);

    void StopAllOf(const AudioSamples& samples);

private:
    friend class Sound;

    void Add(Sound& sound);
    void Remove(Sound& sound);

    AudioOutput::Opener mOpener;
    std::unique_ptr<AudioOutput> mOutput;
    /// Guards the list, and what Mix uses of the sounds on it.
    std::mutex mMutex;
    std::vector<Sound*> mSounds;
};

} // namespace vantor::engine
