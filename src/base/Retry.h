#pragma once

#include <cerrno>

namespace vantor {

/// Calls a system call again for as long as a signal interrupts it, and returns what the last call returned. Only
/// for calls that are safe to repeat: close() is not, since Linux has released the handle even when it says EINTR.
template <class Call>
auto RetryIfInterrupted(Call&& call) {
    for (;;) {
        const auto result = call();
        if (!(result == -1 && errno == EINTR))
            return result;
    }
}

} // namespace vantor
