#pragma once

#include "base/Math.h"
#include "engine/audio/AudioSamples.h"

#include <memory>

namespace vantor::engine {

/// Plays samples through the mixer, one lot at a time, and falls silent when it is destroyed. Main thread only.
///
/// Whether it is playing follows the unscaled frame clock and not the device, so that the game behaves the same with
/// a sound card, without one, and on a stepped clock.
class Sound {
public:
    Sound() = default;
    ~Sound() { Stop(); }
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    /// Replaces what was playing. A negative delay starts that many seconds into the samples.
    void Play(std::shared_ptr<const AudioSamples> samples, double delay = 0);
    void Stop();

    /// True during the delay as well.
    bool IsPlaying() const;
    /// Seconds into the samples; 0 during the delay and when not playing.
    double GetTime() const;

    void SetLoop(bool loop);
    /// The volume on the left and on the right.
    void SetGains(Vec2 gains);

private:
    friend class Mixer;

    double GetElapsed() const;
    /// On the output's thread.
    void AddTo(std::span<float> frames);

    double mStartTime = 0;

    // While the mixer lists the sound, these are written under its lock.
    std::shared_ptr<const AudioSamples> mSamples;
    /// In frames of the samples; negative during the delay.
    double mPosition = 0;
    Vec2 mGains{1};
    bool mLoop = false;
};

} // namespace vantor::engine
