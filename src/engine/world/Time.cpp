/*
 * Advances the scaled and unscaled clocks together, once for each BeginFrame.
 */
#include "engine/world/Time.h"

#include "base/Math.h"

#include <chrono>

namespace vantor::engine {

void Time::SetTimeScale(float scale) {
    sTimeScale = Clamp(scale, 0.0f, 100.0f);
}

double Time::GetRealTime() {
    // Set by the first call, which therefore returns about 0.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Time::BeginFrame(float seconds) {
    sUnscaledDeltaTime = seconds;
    // At scale 0.5, a frame of 0.02 s adds 0.01 s.
    sDeltaTime = seconds * sTimeScale;
    sUnscaledTime += sUnscaledDeltaTime;
    sTime += sDeltaTime;
    ++sFrameCount;
}

} // namespace vantor::engine
