#pragma once

#include <string_view>

namespace vantor::engine {

/// Where reports of failures go. There is no service behind it: they are written to the log.
class CrashReporter {
public:
    /// While on, an exception that nothing catches is reported before it ends the process.
    static void SetHandlerEnabled(bool enabled);
    static bool IsHandlerEnabled();

    static void ReportException(std::string_view name, std::string_view message, std::string_view stackTrace);
};

} // namespace vantor::engine
