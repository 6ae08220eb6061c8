/*
 * Times the framework's formatter against snprintf on the same sentence, values and rounding, each
 * writing into storage that is reused between iterations.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "framework/text/Formatter.h"

namespace {

void BM_Formatter(benchmark::State& state) {
    std::string out;
    out.reserve(128);
    for (auto _ : state) {
        // Clearing keeps the reserved 128 characters, so growing the string is not part of the
        // time.
        out.clear();
        const framework::FormatArg args[] = {"ada", 1234, 56.789};
        framework::Formatter::FormatTo(out, "Player {0} scored {1} points in {2:F2} s", args);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_Formatter);

void BM_Snprintf(benchmark::State& state) {
    char buffer[128];
    const char* name = "ada";
    int points = 1234;
    double seconds = 56.789;
    for (auto _ : state) {
        // Hides the constant arguments from the optimiser, which could otherwise format them in
        // advance.
        benchmark::DoNotOptimize(name);
        benchmark::DoNotOptimize(points);
        benchmark::DoNotOptimize(seconds);
        std::snprintf(buffer, sizeof(buffer), "Player %s scored %d points in %.2f s", name, points,
                      seconds);
        benchmark::DoNotOptimize(buffer);
    }
}
BENCHMARK(BM_Snprintf);

}  // namespace

BENCHMARK_MAIN();
