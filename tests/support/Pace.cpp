#include "support/Pace.h"

#include "base/Error.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vantor::test {

double GetSlowdown() {
    static const double slowdown = [] {
        const char* given = std::getenv("VANTOR_TEST_SLOWDOWN");
        if (!given || !*given)
            return 1.0;
        char* end = nullptr;
        const double value = std::strtod(given, &end);
        if (*end != '\0' || !(value >= 1))
            throw Error("VANTOR_TEST_SLOWDOWN must be a number of at least 1, not \"{}\"", given);
        return value;
    }();
    return slowdown;
}

int SoakRounds(int rounds, int least) {
    return std::max(least, static_cast<int>(std::lround(rounds / GetSlowdown())));
}

double Patience(double seconds) {
    return seconds * GetSlowdown();
}

} // namespace vantor::test
