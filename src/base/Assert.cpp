#include "base/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace vantor {

// Straight to standard error and no further: the log takes locks and calls listeners, and the state that failed
// may be theirs.
void FailAssertion(const char* condition, const char* file, int line) noexcept {
    std::fprintf(stderr, "%s:%d: assertion failed: %s\n", file, line, condition);
    std::fflush(stderr);
    std::abort();
}

} // namespace vantor
