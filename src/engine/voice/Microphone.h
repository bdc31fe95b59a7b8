#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vantor::engine {

/// A device that listens, on one channel, until it is destroyed.
class Microphone {
public:
    /// Samples per second.
    static constexpr int kRate = 16'000;

    /// Gives null if there is no device.
    using Opener = std::function<std::unique_ptr<Microphone>()>;

    virtual ~Microphone() = default;

    /// What it has heard since the last call.
    virtual std::vector<std::int16_t> Read() = 0;
};

/// The system's default device, through SDL.
std::unique_ptr<Microphone> OpenSystemMicrophone();

} // namespace vantor::engine
