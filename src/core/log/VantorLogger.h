#pragma once

#include "base/Log.h"
#include "core/Singleton.h"

#include <optional>

namespace vantor {

/// Copies the whole engine log, with times, to a new dated file in Logs/ in the writable folder. Each message is
/// flushed at once, so the file survives a crash. The framework does not start it.
class VantorLogger : public Singleton<VantorLogger> {
public:
    /// Does nothing if it runs already. A file that cannot be opened is logged.
    void Start();
    void Stop();

private:
    /// Its callback owns the file.
    std::optional<LogListener> mListener;
};

} // namespace vantor
