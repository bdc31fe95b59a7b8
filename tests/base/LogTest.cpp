/*
 * Changes the set of log listeners from inside a listener's own call, and checks who hears the
 * message under way and who hears the next.
 */
#include "base/Log.h"

#include <gtest/gtest.h>

#include <optional>

namespace vantor {
namespace {

TEST(LogTest, AListenerMayEndAndMakeListenersWhileItHears) {
    int heardByLater = 0;
    int heardByMade = 0;
    std::optional<LogListener> later;
    std::optional<LogListener> made;
    // It was made first and ends `later` before that one's turn, so `later` hears nothing.
    const LogListener first([&](Severity, std::string_view) {
        later.reset();
        if (!made)
            made.emplace([&](Severity, std::string_view) { ++heardByMade; });
    });
    later.emplace([&](Severity, std::string_view) { ++heardByLater; });

    Log::Info("one");
    EXPECT_EQ(heardByLater, 0);
    EXPECT_EQ(heardByMade, 0);
    Log::Info("two");
    EXPECT_EQ(heardByMade, 1);
}

} // namespace
} // namespace vantor
