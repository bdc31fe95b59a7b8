#pragma once

#include "engine/Engine.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <functional>

namespace vantor::test {

/// An engine with empty folders and a stepped clock, for tests and benchmarks that need no scripts. A test
/// fixture derives from it beside testing::Test.
class TestEngine {
public:
    static constexpr float kStep = 0.02f;

    /// Drawing in software is slow, so keep a real display small.
    explicit TestEngine(engine::DisplayMode display = engine::DisplayMode::None, int width = 1334, int height = 750);

    void Step(int frames = 1, float seconds = kStep);

    /// Steps until `done`, leaving other threads time to work. False if that takes a minute of real time (more
    /// where the tests run slower, but never past the runner's time-out: see GiveUpTime), so a slow machine only
    /// makes a test slower.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& done);

    /// The application data folder and the writable folder.
    TempFolder App;
    TempFolder Save;
    LogCapture Logged;

private:
    engine::Engine mEngine;
};

} // namespace vantor::test
