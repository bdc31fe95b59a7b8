#pragma once

#include <functional>
#include <memory>
#include <span>

namespace vantor::engine {

/// A device that sound goes to. It pulls frames from its feed, on a thread of its own, until it is destroyed.
class AudioOutput {
public:
    /// Frames per second. A frame is a left and a right value, from -1 to 1.
    static constexpr int kRate = 48'000;

    using Feed = std::function<void(std::span<float> frames)>;
    /// Throws Error if there is no device.
    using Opener = std::function<std::unique_ptr<AudioOutput>(Feed)>;

    virtual ~AudioOutput() = default;
};

/// The system's default device, through SDL.
std::unique_ptr<AudioOutput> OpenSystemAudio(AudioOutput::Feed feed);

} // namespace vantor::engine
