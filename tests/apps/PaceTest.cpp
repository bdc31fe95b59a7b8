/*
 * Checks the arithmetic of test::Patience and that the project's test presets feed it the time-out
 * that ctest itself uses. Resolve first folds inherited values into a preset, so the comparison is
 * between the values in effect and not just those a preset spells out.
 */
#include "support/Pace.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/StringMap.h"
#include "base/Text.h"
#include "support/ProjectPaths.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

/// A test preset's time-out and environment, with what it inherits.
struct TestPreset {
    std::optional<double> timeout;
    StringMap environment;
};

// Starts from the inherited preset, resolved in the same way, and lays the preset's own values
// over it, so the nearest value wins and variables it does not mention are kept. The inherited
// name must be in the same array, or the search ends in the throw.
TestPreset Resolve(const Json::Array& presets, std::string_view name) {
    for (const Json& preset : presets) {
        if (preset.Find("name")->AsString() != name)
            continue;
        TestPreset resolved;
        if (const Json* inherits = preset.Find("inherits"))
            resolved = Resolve(presets, inherits->AsString());
        if (const Json* execution = preset.Find("execution"); execution && execution->Find("timeout"))
            resolved.timeout = execution->Find("timeout")->AsNumber();
        if (const Json* environment = preset.Find("environment"))
            for (const auto& [variable, value] : environment->AsMembers())
                resolved.environment[variable] = value.AsString();
        return resolved;
    }
    throw Error("no test preset {}", name);
}

TEST(PaceTest, APatienceIsTheSlowdownTimesTheWaitButBelowTheTimeOut) {
    // 3 s at a slowdown of 20 is 60 s, well below the time-out. 600 s gives 12,000 s, which stands
    // without a time-out but must be cut below one of 1200 s.
    EXPECT_EQ(test::Patience(3, 20, 1200), 60);
    EXPECT_EQ(test::Patience(600, 20, std::nullopt), 12'000);
    EXPECT_LT(test::Patience(600, 20, 1200), 1200);
    EXPECT_LT(test::Patience(60, 1, 50), 50);
}

// Each preset that gives ctest a time-out must give the guards the same one, so that no wait outlasts it.
TEST(PaceTest, EveryTestPresetGivesItsTimeOutToTheGuards) {
    const Json presets = Json::Parse(AsText(ReadFile(test::SourcePath("CMakePresets.json")).value()));
    const Json::Array& tests = presets.Find("testPresets")->AsArray();
    ASSERT_FALSE(tests.empty());
    for (const Json& preset : tests) {
        const std::string& name = preset.Find("name")->AsString();
        const TestPreset resolved = Resolve(tests, name);
        ASSERT_TRUE(resolved.timeout) << name;
        const std::string* given = FindValue(resolved.environment, "VANTOR_TEST_TIMEOUT");
        ASSERT_TRUE(given) << name;
        // The time-out is known to be set here, so a variable that does not parse as a number
        // compares unequal and fails too.
        EXPECT_EQ(ParseNumber<double>(*given), resolved.timeout) << name;
        const std::string* slowdown = FindValue(resolved.environment, "VANTOR_TEST_SLOWDOWN");
        const double factor = slowdown ? ParseNumber<double>(*slowdown).value() : 1;
        // A wait of 1e9 s is far beyond the time-out, so this tests the cap with the preset's own
        // numbers. A missing slowdown counts as 1.
        EXPECT_LT(test::Patience(1e9, factor, ParseNumber<double>(*given)), *resolved.timeout) << name;
    }
}

} // namespace
} // namespace vantor
