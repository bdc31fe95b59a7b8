/*
 * Times work on the steady clock and prints figures beside their targets. TimeRatio alternates its
 * two sides through SecondsOf and divides the best times, and the two public reports share one
 * printer. A missed target is only printed as MISSED, and the run goes on.
 */
#include "support/Measure.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <limits>

namespace vantor::bench {
namespace {

void Report(std::string_view what, double figure, std::string_view relation, double target, bool met) {
    fmt::print("{:<7}{:>10.4g}  {} {:<6g} {}\n", met ? "met" : "MISSED", figure, relation, target, what);
}

} // namespace

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double TimeRatio(const std::function<void()>& subject, const std::function<void()>& reference, int rounds) {
    // Infinity lets the first round replace both. Without rounds the ratio is NaN, which fails
    // either comparison and so prints as MISSED.
    double bestSubject = std::numeric_limits<double>::infinity();
    double bestReference = bestSubject;
    for (int round = 0; round < rounds; ++round) {
        bestSubject = std::min(bestSubject, SecondsOf(subject));
        bestReference = std::min(bestReference, SecondsOf(reference));
    }
    return bestSubject / bestReference;
}

void ReportAtMost(std::string_view what, double figure, double target) {
    Report(what, figure, "<=", target, figure <= target);
}

void ReportAtLeast(std::string_view what, double figure, double target) {
    Report(what, figure, ">=", target, figure >= target);
}

} // namespace vantor::bench

BENCHMARK_MAIN();
