#include "support/Pace.h"

#include "base/Error.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vantor::test {
namespace {

/// The number in an environment variable, which must be at least `least`; none if the variable is not set.
std::optional<double> ReadSetting(const char* name, double least) {
    const char* given = std::getenv(name);
    if (!given || !*given)
        return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(given, &end);
    if (*end != '\0' || !(value >= least))
        throw Error("{} must be a number of at least {}, not \"{}\"", name, least, given);
    return value;
}

/// What is left of the time-out for the set-up before a guard and for the report after it.
constexpr double kTimeoutShare = 0.75;

/// A test program runs one test under the runner, so its waits share the time-out from the moment it began.
const std::chrono::steady_clock::time_point kProgramStart = std::chrono::steady_clock::now();

} // namespace

double GetSlowdown() {
    static const double slowdown = ReadSetting("VANTOR_TEST_SLOWDOWN", 1).value_or(1);
    return slowdown;
}

std::optional<double> GetTimeout() {
    static const std::optional<double> timeout = ReadSetting("VANTOR_TEST_TIMEOUT", 1);
    return timeout;
}

int SoakRounds(int rounds, int least) {
    return std::max(least, static_cast<int>(std::lround(rounds / GetSlowdown())));
}

double Patience(double seconds) {
    return Patience(seconds, GetSlowdown(), GetTimeout());
}

double Patience(double seconds, double slowdown, std::optional<double> timeout) {
    const double wanted = seconds * slowdown;
    return timeout ? std::min(wanted, *timeout * kTimeoutShare) : wanted;
}

std::chrono::steady_clock::time_point GiveUpTime(double seconds) {
    const auto after = [](double seconds) {
        return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    };
    const auto wanted = std::chrono::steady_clock::now() + after(seconds * GetSlowdown());
    const std::optional<double> timeout = GetTimeout();
    return timeout ? std::min(wanted, kProgramStart + after(*timeout * kTimeoutShare)) : wanted;
}

} // namespace vantor::test
