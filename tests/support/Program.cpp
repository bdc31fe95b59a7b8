#include "support/Program.h"

#include "base/Error.h"
#include "base/Text.h"
#include "support/Pace.h"
#include "support/ProjectPaths.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace vantor::test {
namespace {

std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

Program::Program(std::string_view name, std::vector<std::string> arguments, std::vector<std::string> environment) {
    arguments.insert(arguments.begin(),
                     name.starts_with('/') ? std::string(name) : BuildPath(fmt::format("bin/{}", name)));
    for (char** entry = environ; *entry; ++entry)
        environment.emplace_back(*entry);

    // The output file is opened here rather than by the child, so that it is there as soon as this returns: where
    // posix_spawn returns before the child has run at all (as under an emulator that forks in place of vfork), a
    // read at once would find no file.
    const std::string output = mFolder / "output";
    const int file = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0)
        throw Error("cannot create {}", output);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, file, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, file, STDERR_FILENO);
    // In a process group of its own, so that what it starts in turn can be killed with it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    const int failure = posix_spawn(&mProcess, arguments[0].c_str(), &actions, &attributes,
                                    NullTerminated(arguments).data(), NullTerminated(environment).data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(file);
    if (failure != 0)
        throw Error("cannot start {}", arguments[0]);
}

Program::~Program() {
    if (mProcess == 0)
        return;
    ::kill(-mProcess, SIGKILL);
    ::waitpid(mProcess, nullptr, 0);
}

int Program::Wait() {
    for (const auto giveUp = GiveUpTime(600); !HasEnded();)
        Pause(giveUp);
    return mResult;
}

void Program::AwaitOutput(std::string_view piece) {
    for (const auto giveUp = GiveUpTime(600); !HasEnded() && !Contains(GetOutput(), piece);)
        Pause(giveUp);
    if (!Contains(GetOutput(), piece))
        throw Error("the program ended without printing \"{}\":\n{}", piece, GetOutput());
}

void Program::Signal(int signal) const {
    if (mProcess != 0)
        ::kill(mProcess, signal);
}

bool Program::HasEnded() {
    int status = 0;
    if (mProcess != 0 && ::waitpid(mProcess, &status, WNOHANG) == mProcess) {
        mProcess = 0;
        mResult = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return mProcess == 0;
}

void Program::Pause(std::chrono::steady_clock::time_point giveUp) const {
    if (std::chrono::steady_clock::now() > giveUp)
        throw Error("the program hangs:\n{}", GetOutput());
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

} // namespace vantor::test
