#pragma once

#include <cstddef>
#include <cstdint>

/// The rendering techniques' counted figures. Each measurement makes its own engine.
namespace vantor::test {

/// Times that a camera's command buffers are recorded again in 1,000 frames in which nothing changes, with lighting
/// and snow on it.
int MeasureCommandBuffersRecordedAgain();

/// Every technique switched on for a frame and off again, `switchings` times after three to warm up, offscreen.
struct SwitchingFigures {
    /// GPU objects that one switching makes and frees.
    std::int64_t gpuObjectsWhileOn = 0;
    std::int64_t gpuObjectsGained = 0;
    std::int64_t engineObjectsGained = 0;
};
SwitchingFigures MeasureSwitchingTechniques(int switchings);

/// A player turning on the spot in a field of 200,000 blades, with 20 roles brushing them, offscreen.
struct GrassFigures {
    /// Instances drawn in eight frames, looking each way once.
    std::int64_t bladesDrawn = 0;
    /// In eight whole frames.
    std::size_t allocations = 0;
};
GrassFigures MeasureGrassDrawPath();

} // namespace vantor::test
