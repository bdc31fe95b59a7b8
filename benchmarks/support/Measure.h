#pragma once

#include "support/figures/Allocations.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>
#include <string_view>

/// Declares a benchmark that runs once, measures its own reference and reports against its targets.
#define VANTOR_BENCHMARK(name)                                                                                         \
    static void name##Body();                                                                                          \
    static void name(benchmark::State& state) {                                                                        \
        for ([[maybe_unused]] auto once : state)                                                                       \
            name##Body();                                                                                              \
    }                                                                                                                  \
    BENCHMARK(name)->Iterations(1);                                                                                    \
    static void name##Body()

namespace vantor::bench {

/// The counting that the tests share.
using test::AllocationsOf;

/// Wall-clock seconds of one run of `work`.
double SecondsOf(const std::function<void()>& work);

/// Time of `subject` over time of `reference`. They run in turns and the best round of each counts, so that a
/// busy machine disturbs both alike.
double TimeRatio(const std::function<void()>& subject, const std::function<void()>& reference, int rounds = 15);

/// Print a figure beside its target.
void ReportAtMost(std::string_view what, double figure, double target);
void ReportAtLeast(std::string_view what, double figure, double target);

} // namespace vantor::bench
