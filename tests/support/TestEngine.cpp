/*
 * Runs an engine frame by frame with a simulated time step, while waits are limited by real time.
 */
#include "support/TestEngine.h"

#include "boot/Layers.h"
#include "support/Pace.h"

#include <thread>

namespace vantor::test {

TestEngine::TestEngine(engine::DisplayMode display, int width, int height)
    : mEngine({App.GetPath(), Save.GetPath(), display, width, height}) {
    ConnectLayers();
}

void TestEngine::Step(int frames, float seconds) {
    for (int frame = 0; frame < frames; ++frame)
        mEngine.RunFrame(seconds);
}

bool TestEngine::StepUntil(const std::function<bool()>& done) {
    const auto giveUp = GiveUpTime(60);
    // The condition is tested before the first step, so one that already holds costs no frame.
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        Step();
        // Simulated time does not wait for loader or network threads; this pause lets them run.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

} // namespace vantor::test
