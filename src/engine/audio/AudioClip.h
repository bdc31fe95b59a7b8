#pragma once

#include "engine/audio/AudioSamples.h"
#include "engine/world/AssetDecoder.h"

#include <memory>

namespace vantor::engine {

/// A sound as an asset. Its samples are shared with whatever plays them, and a sound that is playing falls silent
/// when the clip lets go of them.
class AudioClip final : public Asset {
public:
    explicit AudioClip(AudioSamples samples)
        : mLength(static_cast<float>(samples.GetSeconds())),
          mSamples(std::make_shared<const AudioSamples>(std::move(samples))) {}

    /// The decoder of ".wav" files.
    static AssetMaker Decode(Bytes content);

    /// In seconds; known even after the samples are unloaded.
    float GetLength() const { return mLength; }

    /// Null once unloaded.
    const std::shared_ptr<const AudioSamples>& GetSamples() const { return mSamples; }
    void UnloadSamples();

private:
    void OnDestroy() override { UnloadSamples(); }

    float mLength;
    std::shared_ptr<const AudioSamples> mSamples;
};

} // namespace vantor::engine
