/*
 * Reads the command line, starts both servers, prints where they listen and sleeps until a signal
 * comes. The servers are locals of Serve, so leaving it shuts them down through their destructors,
 * the game server first.
 */
#include "core/BuildSettings.h"
#include "serve/GameServer.h"
#include "serve/UpdateServer.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>

using namespace vantor;

namespace {

struct Arguments {
    UpdateServer::Options update{.signingSecret = std::string(BuildSettings::SigningSecret)};
    std::uint16_t gamePort = 0;
};

void Describe(CLI::App& commandLine, Arguments& arguments) {
    commandLine.add_option("folder", arguments.update.folder, "The folder that vantor-pack writes releases to")
        ->required()
        ->check(CLI::ExistingDirectory);
    commandLine.add_option("--port", arguments.update.port, "The update service's port; else a free one")
        ->check(CLI::Range(0, 65535));
    commandLine.add_option("--game-port", arguments.gamePort, "The game server's port; else a free one");
    commandLine.add_option("--rate", arguments.update.bytesPerSecond, "Bytes a second for each answer; else unlimited")
        ->check(CLI::NonNegativeNumber);
    commandLine.add_option("--secret", arguments.update.signingSecret, "The clients' \"SecretKey\"; else the build's");
}

/// Until SIGINT or SIGTERM.
void Serve(const Arguments& arguments) {
    // Blocked before any thread starts, so that only the wait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit this mask. One without it could receive the signal, whose default action
    // ends the process before any destructor runs.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const UpdateServer update(arguments.update);
    const GameServer game(arguments.gamePort);
    fmt::print("update service: {}\ngame server port: {}\n", update.GetUrl(), game.GetPort());
    // Output to a pipe is held back in a buffer, so a program that started this one would
    // otherwise wait in vain for the ports.
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);
}

} // namespace

int main(int count, char** values) {
    CLI::App commandLine("Stands in for the update service, the resource server and a game server, on loopback only.",
                         "vantor-serve");
    Arguments arguments;
    Describe(commandLine, arguments);
    try {
        commandLine.parse(count, values);
        Serve(arguments);
    } catch (const CLI::Success& help) {
        // Thrown for --help, among others. It derives from std::exception and so has to be caught
        // first; a real parsing error falls through to the handler below and gives 2.
        return commandLine.exit(help);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "vantor-serve: {}\n", failure.what());
        return 2;
    }
}
