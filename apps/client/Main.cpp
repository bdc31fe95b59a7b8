#include "base/Error.h"
#include "base/Files.h"
#include "base/Text.h"
#include "binding/LuaState.h"
#include "boot/Layers.h"
#include "engine/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/world/Application.h"
#include "engine/world/Scenes.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>

using namespace vantor;
using engine::DisplayMode;

namespace {

struct Arguments {
    engine::EngineOptions engine;
    engine::LoopOptions loop;
    std::string scene = "default";
    std::string screenshot;
    std::string size = "1334x750";
    std::string display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") ? "window" : "offscreen";
};

void Describe(CLI::App& commandLine, Arguments& arguments) {
    commandLine.add_option("--app", arguments.engine.dataPath, "The application data folder")
        ->required()
        ->check(CLI::ExistingDirectory);
    commandLine.add_option("--save", arguments.engine.savePath, "The writable data folder; made if missing")
        ->required();
    commandLine.add_option("--scene", arguments.scene, "The first scene")->capture_default_str();
    commandLine.add_option("--size", arguments.size, "Width and height in pixels")->capture_default_str();
    commandLine.add_option("--display", arguments.display, "Where to draw; a window if there is a display")
        ->check(CLI::IsMember({"window", "offscreen", "none"}));
    commandLine.add_option("--step", arguments.loop.step, "Give every frame this many seconds, and never wait");
    commandLine.add_option("--frames", arguments.loop.frames, "Quit after this many frames");
    commandLine.add_option("--screenshot", arguments.screenshot, "Save the last frame as this PNG file");
}

/// Checks and works out what the parser cannot.
void Complete(Arguments& arguments) {
    constexpr int kLargestSide = 8192;
    const std::vector<std::string_view> sides = Split(arguments.size, 'x');
    const int width = arguments.engine.width = ParseNumber<int>(sides.front()).value_or(0);
    const int height = arguments.engine.height = ParseNumber<int>(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < 1 || std::max(width, height) > kLargestSide)
        throw Error("--size: {} is not WIDTHxHEIGHT with sides from 1 to {}", arguments.size, kLargestSide);
    if (const float step = arguments.loop.step.value_or(1); !(step > 0 && step <= 3600))
        throw Error("--step: must be above 0 and at most 3600 seconds");
    if (arguments.loop.frames.value_or(0) < 0)
        throw Error("--frames: must not be negative");
    if (!arguments.screenshot.empty() && arguments.display == "none")
        throw Error("--screenshot: nothing is drawn with --display none");

    arguments.engine.display = arguments.display == "window"      ? DisplayMode::Window
                               : arguments.display == "offscreen" ? DisplayMode::Offscreen
                                                                  : DisplayMode::None;
    std::error_code failure;
    if (std::filesystem::create_directories(arguments.engine.savePath, failure); failure)
        throw Error("--save: cannot make {}: {}", arguments.engine.savePath, failure.message());
    // The game would run all the same, and keep nothing of what the player does.
    if (::access(arguments.engine.savePath.c_str(), W_OK | X_OK) != 0)
        throw Error("--save: cannot write to {}", arguments.engine.savePath);
}

/// The first SIGINT or SIGTERM asks the frame to end, so that the scripts can save. A SIGINT, the developer's Ctrl-C,
/// also interrupts the script that runs, so that one that never returns says where it was. A script may still catch
/// that error and go on, so the second signal ends the process at once, as the default action would.
void OnStopSignal(int signal) {
    static constinit std::atomic<bool> asked = false;
    if (!asked.exchange(true)) {
        engine::Application::Quit();
        if (signal == SIGINT)
            binding::LuaState::InterruptRunningScript();
        return;
    }
    ::_exit(128 + signal);
}

void Play(const Arguments& arguments) {
    struct sigaction action = {};
    action.sa_handler = OnStopSignal;
    // The first signal only sets flags, so whatever it lands in, on any thread, is best resumed rather than failed.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM})
        ::sigaction(signal, &action, nullptr);

    engine::Engine engine(arguments.engine);
    ConnectLayers();
    engine::Scenes::Get().Load(arguments.scene);
    engine.Run(arguments.loop);
    if (!arguments.screenshot.empty())
        WriteFile(arguments.screenshot, EncodePng(engine::Graphics::ReadScreen(), false));
}

} // namespace

int main(int count, char** values) {
    CLI::App commandLine("The Vantor game client.", "vantor-client");
    Arguments arguments;
    Describe(commandLine, arguments);
    try {
        commandLine.parse(count, values);
        Complete(arguments);
        Play(arguments);
    } catch (const CLI::Success& help) {
        return commandLine.exit(help);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "vantor-client: {}\n", failure.what());
        return 2;
    }
    return engine::Application::GetExitCode();
}
