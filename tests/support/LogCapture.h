#pragma once

#include "base/Log.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace vantor::test {

/// Remembers what is logged, on any thread, while it lives.
class LogCapture {
public:
    LogCapture();

    /// How many messages hold `piece`; given a severity, only those count.
    int Count(std::string_view piece, std::optional<Severity> severity = std::nullopt) const;
    bool Has(std::string_view piece) const { return Count(piece) > 0; }
    void Clear();

private:
    mutable std::mutex mMutex;
    std::vector<std::pair<Severity, std::string>> mMessages;
    LogListener mListener;
};

} // namespace vantor::test
