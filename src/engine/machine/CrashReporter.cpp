#include "engine/machine/CrashReporter.h"

#include "base/Log.h"

#include <exception>

namespace vantor::engine {
namespace {

std::terminate_handler sPreviousHandler = nullptr;

void ReportAndTerminate() {
    try {
        if (const std::exception_ptr uncaught = std::current_exception())
            std::rethrow_exception(uncaught);
    } catch (const std::exception& failure) {
        CrashReporter::ReportException("Uncaught exception", failure.what(), "");
    } catch (...) {
        CrashReporter::ReportException("Uncaught exception", "of an unknown type", "");
    }
    sPreviousHandler();
}

} // namespace

void CrashReporter::SetHandlerEnabled(bool enabled) {
    if (enabled == IsHandlerEnabled())
        return;
    if (enabled)
        sPreviousHandler = std::set_terminate(ReportAndTerminate);
    else
        std::set_terminate(sPreviousHandler);
}

bool CrashReporter::IsHandlerEnabled() {
    return std::get_terminate() == ReportAndTerminate;
}

void CrashReporter::ReportException(std::string_view name, std::string_view message, std::string_view stackTrace) {
    Log::Error("Crash report: {}: {}{}{}", name, message, stackTrace.empty() ? "" : "\n", stackTrace);
}

} // namespace vantor::engine
