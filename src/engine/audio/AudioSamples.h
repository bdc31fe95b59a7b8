#pragma once

#include "base/Bytes.h"

#include <cstdint>
#include <vector>

namespace vantor::engine {

/// Sound in memory: frames of one or two interleaved channels.
struct AudioSamples {
    /// Frames per second.
    int rate = 44100;
    int channels = 1;
    std::vector<std::int16_t> values;

    /// Any format that a WAVE file commonly holds; more than two channels are mixed down. Throws Error.
    static AudioSamples DecodeWav(ByteView file);
    /// A WAVE file of plain 16-bit samples.
    Bytes EncodeWav() const;

    std::size_t GetFrameCount() const { return values.size() / channels; }
    double GetSeconds() const { return static_cast<double>(GetFrameCount()) / rate; }
};

} // namespace vantor::engine
