#pragma once

#include "engine/audio/AudioSamples.h"
#include "engine/voice/Microphone.h"

#include <string>

namespace vantor::engine {

/// A message that is being spoken. Without a microphone it grows by silence, following the unscaled frame clock.
class Recording {
public:
    /// What is said after that is dropped, so that a forgotten recording cannot fill the memory.
    static constexpr int kLongestSeconds = 300;

    Recording(std::string path, std::unique_ptr<Microphone> microphone);

    /// Takes in what has been heard since the last call.
    void Listen(float gain);

    /// The peak of the latest sound, and the same with a gradual fall.
    int GetLevel() const { return mLevel; }
    int GetFadingLevel() const { return static_cast<int>(mFadingLevel); }

    /// Writes a WAVE file that plays `speed` times as fast, and so higher or deeper. Throws Error.
    void Save(float speed);

private:
    std::string mPath;
    std::unique_ptr<Microphone> mMicrophone;
    AudioSamples mSamples{Microphone::kRate, 1, {}};
    double mStartTime;
    int mLevel = 0;
    float mFadingLevel = 0;
};

/// The largest magnitude among the samples, up to 32767.
int PeakOf(std::span<const std::int16_t> samples);

} // namespace vantor::engine
