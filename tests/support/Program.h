#pragma once

#include "support/TempFolder.h"

#include <sys/types.h>

#include <chrono>
#include <vector>

namespace vantor::test {

/// One of the project's programs, running in a process of its own. It is killed, with whatever it started, if it is
/// still running at the end.
class Program {
public:
    /// `name` is as in "vantor-client", or an absolute path; `environment` holds further "NAME=value" entries.
    Program(std::string_view name, std::vector<std::string> arguments, std::vector<std::string> environment = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// The exit code, or minus the signal that ended it. Throws, with the output, if it runs for ten minutes, or
    /// as much longer as the tests run slower here, though never past the runner's time-out (see GiveUpTime).
    int Wait();
    /// Waits until the output holds `piece`, and throws if it never does.
    void AwaitOutput(std::string_view piece);
    void Signal(int signal) const;
    /// The process, while it runs.
    pid_t GetId() const { return mProcess; }

    /// Standard output and standard error, so far.
    std::string GetOutput() const { return mFolder.Read("output"); }

private:
    bool HasEnded();
    void Pause(std::chrono::steady_clock::time_point giveUp) const;

    TempFolder mFolder;
    pid_t mProcess = 0;
    int mResult = 0;
};

} // namespace vantor::test
