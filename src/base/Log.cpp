/*
 * Formats a message, writes it to standard error and passes it to the listeners, all under one
 * lock that listeners also take to join and leave. The lock is recursive, so a callback can log or
 * change the listeners on its own thread.
 */
#include "base/Log.h"

#include "base/Assert.h"
#include "base/Permanent.h"
#include "base/ScopeExit.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace vantor {
namespace {

struct Listeners {
    std::recursive_mutex mutex;
    LiveList<LogListener> all;
    bool notifying = false;
};

Listeners& GetListeners() {
    static Listeners& listeners = MakePermanent<Listeners>();
    return listeners;
}

constinit std::atomic<bool> gEnabled = true;

} // namespace

void Log::SetEnabled(bool enabled) {
    gEnabled = enabled;
}

bool Log::IsEnabled() {
    return gEnabled;
}

void Log::Write(Severity severity, fmt::string_view format, fmt::format_args args) {
    if (!gEnabled)
        return;
    static constexpr const char* kLabels[] = {"info", "warning", "error"};
    // Formatted before the lock is taken, so other threads do not wait for it.
    const std::string message = fmt::vformat(format, args);
    const std::string line = fmt::format("[{}] {}\n", kLabels[static_cast<int>(severity)], message);

    Listeners& listeners = GetListeners();
    const std::lock_guard lock(listeners.mutex);
    std::fwrite(line.data(), 1, line.size(), stderr);
    // A message logged from a callback ends here: it has reached standard error, and the outer
    // call still owns the flag and clears it.
    if (std::exchange(listeners.notifying, true))
        return;
    const ScopeExit done([&] { listeners.notifying = false; });
    const NoScriptsHere noScripts; // Every thread that logs would wait for the script.
    listeners.all.ForEach([&](const LogListener& listener) { listener.mCallback(severity, message); });
}

LogListener::LogListener(Callback callback) : mCallback(std::move(callback)) {
    const std::lock_guard lock(GetListeners().mutex);
    GetListeners().all.Add(*this, mEntry);
}

LogListener::~LogListener() {
    // Waits for a callback running on another thread, so the listener is not destroyed beneath it.
    const std::lock_guard lock(GetListeners().mutex);
    GetListeners().all.Remove(mEntry);
}

} // namespace vantor
