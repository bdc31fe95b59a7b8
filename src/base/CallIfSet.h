#pragma once

namespace vantor {

/// Calls a copy of the callback, so that the callback may replace or clear the slot it came from.
template <class Callback, class... Args>
void CallIfSet(const Callback& slot, const Args&... args) {
    if (const Callback callback = slot)
        callback(args...);
}

} // namespace vantor
