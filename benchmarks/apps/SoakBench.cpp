#include "base/Error.h"
#include "engine/world/Time.h"
#include "support/Measure.h"
#include "support/SampleGame.h"

#include <malloc.h>

#include <filesystem>
#include <thread>

namespace vantor::bench {
namespace {

constexpr int kFrames = 100'000;
/// Caches, pools and queues reach their working size within these.
constexpr int kWarmUpRounds = 5;

int CountEntries(const char* folder) {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

struct Sample {
    test::SampleGame::Holdings held;
    double heapMegabytes = 0;
    int threads = CountEntries("/proc/self/task");
    int descriptors = CountEntries("/proc/self/fd");
};

Sample TakeSample(test::SampleGame& game) {
    // A reload reports its progress to the server, over a connection that takes real time to close.
    const double quiet = engine::Time::GetRealTime() + 1;
    for (; engine::Time::GetRealTime() < quiet; game.Step())
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const test::SampleGame::Holdings held = game.SettleHoldings();
    game.Run("collectgarbage()");
    const struct mallinfo2 heap = ::mallinfo2();
    const Sample sample{held, static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20)};
    fmt::print("frame {:6}: heap {:.2f} MB, {} threads, {} descriptors, {} GPU objects, {} objects, {} bundles\n",
               engine::Time::GetFrameCount(), sample.heapMegabytes, sample.threads, sample.descriptors, held.gpuObjects,
               held.objects, held.bundles);
    std::fflush(stdout);
    return sample;
}

/// Two connections, two loads of the map with a walk and a fight, and a reload of the scripts.
void PlayRound(test::SampleGame& game, int mapFrames, int homeFrames) {
    for (const bool leavesByReload : {false, true}) {
        game.SignIn();
        game.Step(homeFrames);
        game.Show("lakeside");
        game.Step();
        game.Tap({100, 0.3f, 102.4f});
        game.Step(mapFrames, 0.2f);
        if (game.Eval("Engine.SceneObject.Find('Font2d') ~= nil") != "true")
            throw Error("no fight came about");
        if (leavesByReload)
            game.ReloadScripts();
        else
            game.Show("home");
    }
    if (game.Logged.Count("", Severity::Warning) + game.Logged.Count("", Severity::Error) > 0)
        throw Error("the game complained");
    game.Logged.Clear();
}

void Soak(std::string_view name, engine::DisplayMode display, int mapFrames, int homeFrames) {
    test::SampleGame game(display, 64, 36);
    for (int round = 0; round < kWarmUpRounds; ++round)
        PlayRound(game, mapFrames, homeFrames);

    const Sample first = TakeSample(game);
    const int end = engine::Time::GetFrameCount() + kFrames;
    int rounds = 0;
    while (engine::Time::GetFrameCount() < end) {
        PlayRound(game, mapFrames, homeFrames);
        if (++rounds % 10 == 0)
            TakeSample(game);
    }
    const Sample last = TakeSample(game);
    fmt::print("{} map loads, {} connections, {} script reloads\n", 2 * rounds, 2 * rounds, rounds);

    const auto report = [&](std::string_view what, double gain, double target) {
        ReportAtMost(fmt::format("{}: {} gained in {} frames of the sample", name, what, kFrames), gain, target);
    };
    report("megabytes of heap", last.heapMegabytes - first.heapMegabytes, 1);
    report("threads", last.threads - first.threads, 0);
    report("descriptors", last.descriptors - first.descriptors, 0);
    report("GPU objects", last.held.gpuObjects - first.held.gpuObjects, 0);
    report("engine objects", last.held.objects - first.held.objects, 0);
    report("bundles", last.held.bundles - first.held.bundles, 0);
}

// The map is slow to draw in software, so with a display most frames go to the first screen.
VANTOR_BENCHMARK(SoakDrawing) {
    Soak("soak, drawing", engine::DisplayMode::Offscreen, /*mapFrames=*/20, /*homeFrames=*/600);
}

VANTOR_BENCHMARK(SoakOnTheMap) {
    Soak("soak, on the map without a display", engine::DisplayMode::None, /*mapFrames=*/400, /*homeFrames=*/10);
}

} // namespace
} // namespace vantor::bench
