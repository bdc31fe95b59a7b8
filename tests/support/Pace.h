#pragma once

#include <chrono>
#include <optional>

namespace vantor::test {

/// How many times longer than natively the tests take here. The test preset of a build whose tests run under an
/// emulator gives it as VANTOR_TEST_SLOWDOWN; it is 1 when that is not set.
double GetSlowdown();

/// The seconds after which the test runner ends a test, which every test preset gives as VANTOR_TEST_TIMEOUT; none
/// when that is not set, as when a test program is run by hand.
std::optional<double> GetTimeout();

/// The rounds of a soak that does `rounds` natively. A soak proves its point by repeating, not by taking long, so it
/// does fewer where the tests run slower, but never fewer than `least`.
int SoakRounds(int rounds, int least);

/// How long to wait for what natively takes well under `seconds`: that, times the slowdown, but never as long as the
/// runner's time-out, so that a guard that gives up does so while its test can still say why.
double Patience(double seconds);
double Patience(double seconds, double slowdown, std::optional<double> timeout);

/// When a wait for what natively takes well under `seconds` gives up: Patience(seconds) from now, but never later
/// than Patience allows from the start of this test program. The runner's time-out is for the whole test, so a test
/// whose waits give up one after another still ends in time to say why.
std::chrono::steady_clock::time_point GiveUpTime(double seconds);

} // namespace vantor::test
