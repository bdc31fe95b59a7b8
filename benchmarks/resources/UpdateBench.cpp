/*
 * Measures an update's two heavy steps: downloading large files and comparing file lists. The
 * download is set against bare requests for the same files from the same server, and is also held
 * to limits on work per frame and on peak memory. The comparison is judged by how its time grows
 * with the list. Failed steps throw through Require, so they yield no figures.
 */
#include "base/Error.h"
#include "engine/web/WebRequest.h"
#include "support/DownloadRig.h"
#include "support/Measure.h"

#include <malloc.h>

#include <fstream>
#include <list>
#include <thread>

namespace vantor::bench {
namespace {

constexpr int kFiles = 3;
constexpr std::size_t kFileSize = 64'000'000;
/// Bytes a second for the whole server, which shares them among the files.
constexpr double kPace = 50e6;
constexpr double kFrame = 1.0 / 30;

// Accepts every chunk and keeps none, so the bare transfer pays nothing for storing the data.
struct Discard final : engine::DownloadHandler {
    bool ReceiveData(ByteView) override { return true; }
};

void Require(bool succeeded) {
    if (!succeeded)
        throw Error("the benchmark's update has failed");
}

void FetchAndDiscard(const std::string& serverUrl) {
    std::list<engine::WebRequest> requests;
    for (int i = 0; i < kFiles; ++i)
        requests.emplace_back(fmt::format("{}android/{}", serverUrl, i),
                              engine::WebOptions{.handler = std::make_shared<Discard>()});
    // All requests exist before the first wait, so they overlap, and the time is that of the
    // slowest.
    for (const engine::WebRequest& request : requests) {
        while (!request.IsDone())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Require(request.HasSucceeded());
    }
}

/// The most that this process has held since the last call.
double TakePeakBytes() {
    // VmHWM is the peak resident size, which the kernel gives in units of 1,024 bytes.
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;)
        if (word == "VmHWM:")
            status >> kilobytes;
    ::malloc_trim(0);
    // Writing 5 resets that peak to the current resident size. The trim comes first so that freed
    // heap pages do not count in the new one.
    std::ofstream("/proc/self/clear_refs") << "5";
    return kilobytes * 1024;
}

/// The comparison of a boot, with a list of which every other entry differs from the local copy.
double SecondsToCompare(int entries) {
    test::DownloadRig rig;
    std::string packaged;
    std::string offered;
    for (int i = 0; i < entries; ++i) {
        packaged += fmt::format("models/npc_{0}.ab|models/npc_{0}.ab|1000|{0}|5\n", i);
        // Only odd entries differ: entry 3 is offered with 4 in the fourth field against a local
        // 3, while entry 4 has 4 in both.
        offered += fmt::format("models/npc_{0}.ab|models/npc_{0}.ab|1000|{1}|5\n", i, i + i % 2);
    }
    rig.App.Write("packaged/android/filelistx2.db", AsText(CompressBZip2(AsBytes(packaged))));
    AssetPathCache::Instance().InitFileList();
    Require(rig.Fetch(offered));
    ::malloc_trim(0); // Otherwise only the short list would find its memory mapped already.
    // Both lists are in place by now, so the clock covers the comparison alone.
    const double seconds = SecondsOf([&] { rig.Update.StartCompareFileList(); });
    Require(std::ssize(rig.Update.GetDownLoadList()) == entries / 2);
    return seconds;
}

} // namespace

VANTOR_BENCHMARK(DownloadLargeFiles) {
    test::DownloadRig rig(kPace / kFiles);
    std::string list;
    for (int i = 0; i < kFiles; ++i)
        list += rig.Server.Offer(std::to_string(i), std::string(kFileSize, static_cast<char>('a' + i)));
    Require(rig.Compare(list));
    const double bare = SecondsOf([&] { FetchAndDiscard(rig.Server.GetUrl()); });

    // The result is dropped: this call only clears the peak that the bare transfer left, so that
    // the next one reads the idle level.
    TakePeakBytes();
    const double idleBytes = TakePeakBytes();
    double longestFrame = 0;
    const double whole = SecondsOf([&] {
        rig.Update.SetTreadNum(kFiles);
        rig.Update.StartDownload(0);
        while (!rig.IsBatchDone()) {
            const double spent = SecondsOf([&] { rig.Step(1, kFrame); });
            longestFrame = std::max(longestFrame, spent);
            // A frame that overran gives a negative duration, for which sleep_for returns at once.
            std::this_thread::sleep_for(std::chrono::duration<double>(kFrame - spent));
        }
    });
    Require(!rig.Update.NeedDownloadAtPriority(0));

    ReportAtMost("three large downloads / their bare transfer", whole / bare, 1.15);
    ReportAtMost("longest frame's work while downloading / its length", longestFrame / kFrame, 0.25);
    // The files come to 192 MB together, so the peak may rise 384 MB above idle.
    ReportAtMost("peak memory above idle / bytes in flight", (TakePeakBytes() - idleBytes) / (kFiles * kFileSize), 2);
}

VANTOR_BENCHMARK(CompareFileLists) {
    double small = std::numeric_limits<double>::max();
    double large = small;
    for (int round = 0; round < 7; ++round) {
        small = std::min(small, SecondsToCompare(5'000));
        large = std::min(large, SecondsToCompare(50'000));
    }
    // Ten times the entries would take about 10 times as long if the cost were linear, about 13
    // with a sort, and 100 if it were quadratic, so 15 rules out the last.
    ReportAtMost("comparing 50,000 entries / 5,000", large / small, 15);
}

} // namespace vantor::bench
