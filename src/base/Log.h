#pragma once

#include "base/LiveList.h"

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace vantor {

enum class Severity { Info, Warning, Error };

/// The engine log: standard error, plus any listeners. Safe to write from every thread.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Severity::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Severity::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Severity::Error, format, fmt::make_format_args(args...));
    }

    /// On at first. While off, messages are neither formatted nor heard.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

private:
    static void Write(Severity severity, fmt::string_view format, fmt::format_args args);
};

/// Hears every message for as long as it lives. The callback runs on the thread that logs, one call at a
/// time and under the log's lock, so it must not run scripts; what it logs itself is not heard again. A callback may
/// make or end listeners: one that ends is not called again, and one that is made hears the next message.
class LogListener {
public:
    using Callback = std::function<void(Severity, std::string_view)>;

    explicit LogListener(Callback callback);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    friend class Log;
    Callback mCallback;
    LiveListEntry mEntry;
};

} // namespace vantor
