/*
 * Lets a thread die of an uncaught exception and checks the error output with the crash handler on
 * and off.
 */
#include "engine/machine/CrashReporter.h"

#include <gtest/gtest.h>

#include <thread>

namespace vantor::engine {
namespace {

TEST(CrashReporter, ReportsAnUncaughtExceptionOnlyWhileItIsOn) {
    const auto crash = [] { std::thread([] { throw std::runtime_error("boom"); }).join(); };
    CrashReporter::SetHandlerEnabled(true);
    // Switching it on twice must not stack: a single switch off brings back the plain message of
    // the runtime.
    CrashReporter::SetHandlerEnabled(true);
    EXPECT_DEATH(crash(), "Crash report: Uncaught exception: boom");
    CrashReporter::SetHandlerEnabled(false);
    EXPECT_DEATH(crash(), "^terminate called");
}

} // namespace
} // namespace vantor::engine
