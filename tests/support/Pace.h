#pragma once

namespace vantor::test {

/// How many times longer than natively the tests take here. The test preset of a build whose tests run under an
/// emulator gives it as VANTOR_TEST_SLOWDOWN; it is 1 when that is not set.
double GetSlowdown();

/// The rounds of a soak that does `rounds` natively. A soak proves its point by repeating, not by taking long, so it
/// does fewer where the tests run slower, but never fewer than `least`.
int SoakRounds(int rounds, int least);

/// How long to wait for what natively takes well under `seconds`.
double Patience(double seconds);

} // namespace vantor::test
