#include "base/Error.h"
#include "engine/world/Time.h"
#include "support/Measure.h"
#include "support/SampleGame.h"

#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

namespace vantor::bench {
namespace {

constexpr int kFrames = 100'000;
/// Caches, pools and queues reach their working size within these.
constexpr int kWarmUpRounds = 5;
/// Often enough for the trend to show over some forty samples.
constexpr int kRoundsPerSample = 2;

int CountEntries(const char* folder) {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

struct Sample {
    int frame = engine::Time::GetFrameCount();
    test::SampleGame::Holdings held;
    double heapMegabytes = 0;
    int threads = CountEntries("/proc/self/task");
    int descriptors = CountEntries("/proc/self/fd");
};

/// Heap in use: the arenas' chunks, and the large ones that glibc maps on their own (its threshold for those moves
/// with what is freed, so one buffer can be on either side from one sample to the next). Chunks parked in a
/// thread's allocation cache count as in use too: those caches fill slowly, by up to 0.1 MB over the soak, and with
/// them turned off (glibc.malloc.tcache_count=0) the heap stays flat.
double HeapMegabytes() {
    const struct mallinfo2 heap = ::mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

Sample TakeSample(test::SampleGame& game) {
    // A reload reports its progress to the server, over a connection that takes real time to close.
    const double quiet = engine::Time::GetRealTime() + 1;
    for (; engine::Time::GetRealTime() < quiet; game.Step())
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const test::SampleGame::Holdings held = game.SettleHoldings();
    game.Run("collectgarbage()");
    Sample sample{.held = held, .heapMegabytes = HeapMegabytes()};
    fmt::print("frame {:6}: heap {:.2f} MB, {} threads, {} descriptors, {} GPU objects, {} objects, {} bundles\n",
               sample.frame, sample.heapMegabytes, sample.threads, sample.descriptors, held.gpuObjects, held.objects,
               held.bundles);
    std::fflush(stdout);
    return sample;
}

/// The heap's growth over kFrames along the straight line that fits all the samples best, so that a trend shows
/// and no single sample, taken when a cache happened to be full or empty, decides.
double FittedHeapGrowth(const std::vector<Sample>& samples) {
    double meanFrame = 0;
    double meanHeap = 0;
    for (const Sample& sample : samples) {
        meanFrame += sample.frame;
        meanHeap += sample.heapMegabytes;
    }
    meanFrame /= static_cast<double>(samples.size());
    meanHeap /= static_cast<double>(samples.size());
    double covariance = 0;
    double variance = 0;
    for (const Sample& sample : samples) {
        covariance += (sample.frame - meanFrame) * (sample.heapMegabytes - meanHeap);
        variance += (sample.frame - meanFrame) * (sample.frame - meanFrame);
    }
    return covariance / variance * kFrames;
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
    // The software rasteriser's worker threads let the drawing thread bin several scenes ahead of them, and its pool
    // keeps each finished scene's command blocks, and the textures they name, until it reuses that scene. What the
    // pool holds at a sample then depends on how the threads were scheduled, and swings by megabytes either way.
    // Rasterising on the drawing thread leaves it no more than the last scene; at 64x36 one tile has all the work.
    if (display == engine::DisplayMode::Offscreen)
        ::setenv("LP_NUM_THREADS", "0", /*overwrite=*/0);
    test::SampleGame game(display, 64, 36);
    for (int round = 0; round < kWarmUpRounds; ++round)
        PlayRound(game, mapFrames, homeFrames);

    std::vector<Sample> samples{TakeSample(game)};
    const int end = engine::Time::GetFrameCount() + kFrames;
    int rounds = 0;
    while (engine::Time::GetFrameCount() < end) {
        PlayRound(game, mapFrames, homeFrames);
        if (++rounds % kRoundsPerSample == 0)
            samples.push_back(TakeSample(game));
    }
    samples.push_back(TakeSample(game));
    const Sample& first = samples.front();
    const Sample& last = samples.back();
    fmt::print("{} map loads, {} connections, {} script reloads; heap {:.2f} -> {:.2f} MB in {} samples\n", 2 * rounds,
               2 * rounds, rounds, first.heapMegabytes, last.heapMegabytes, samples.size());

    const auto report = [&](std::string_view what, double gain, double target) {
        ReportAtMost(fmt::format("{}: {} gained in {} frames of the sample", name, what, kFrames), gain, target);
    };
    report("megabytes of heap (the trend of all samples)", FittedHeapGrowth(samples), 1);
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
