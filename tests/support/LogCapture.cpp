/*
 * Collects log messages through a listener and counts them under one mutex.
 */
#include "support/LogCapture.h"

#include "base/Text.h"

namespace vantor::test {

// The listener is the last member, so it starts after the mutex and list exist and ends before
// they go.
LogCapture::LogCapture()
    : mListener([this](Severity severity, std::string_view message) {
          const std::lock_guard lock(mMutex);
          mMessages.emplace_back(severity, message);
      }) {}

int LogCapture::Count(std::string_view piece, std::optional<Severity> severity) const {
    const std::lock_guard lock(mMutex);
    int count = 0;
    // Without a severity, value_or(level) compares the level with itself.
    for (const auto& [level, message] : mMessages)
        count += Contains(message, piece) && level == severity.value_or(level);
    return count;
}

void LogCapture::Clear() {
    const std::lock_guard lock(mMutex);
    mMessages.clear();
}

} // namespace vantor::test
