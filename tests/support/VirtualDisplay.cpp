#include "support/VirtualDisplay.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace vantor::test {

VirtualDisplay::VirtualDisplay(const std::string& size) {
    int ends[2];
    if (pipe(ends) != 0)
        return;
    const std::string writeEnd = std::to_string(ends[1]), screen = size + "x24";
    mServer = fork();
    if (mServer == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               "-noreset", nullptr);
        _exit(127);
    }
    close(ends[1]);
    // The server writes its number and a line end once it is ready.
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';)
        mNumber += digit;
    close(ends[0]);
    if (mNumber.empty())
        return; // Xvfb did not start, so there is no display to point anything at.
    setenv("DISPLAY", (":" + mNumber).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

VirtualDisplay::~VirtualDisplay() {
    if (mServer > 0) {
        kill(mServer, SIGTERM);
        waitpid(mServer, nullptr, 0);
    }
}

} // namespace vantor::test
