/*
 * Measures the time and heap allocations of a formatted info message in two cases: refused by the
 * severity filter, and admitted but thrown away by the output. Each benchmark adds a NullConfig to
 * the shared log and removes the same one at its end, so the next starts without it. The counting
 * operators come from AllocationCounter.h.
 */
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "framework/logging/Log.h"

namespace {

using framework::CategoryConfig;
using framework::ILoggerOutput;
using framework::Severity;

class NullOutput : public ILoggerOutput {
public:
    void Log(std::string_view message, unsigned, Severity) override {
        // Marks the text as used, so the work of producing it cannot be optimised away.
        benchmark::DoNotOptimize(message.data());
    }
    void Log(std::string_view message, unsigned, Severity, const engine::Object*) override {
        benchmark::DoNotOptimize(message.data());
    }
};

class NullConfig : public framework::ILoggerOutputConfig {
public:
    explicit NullConfig(Severity filter) : filter_(filter) {}
    std::vector<CategoryConfig> Categories() const override { return {}; }
    Severity TypeFilter() const override { return filter_; }
    std::string OutputProviderType() const override { return "Null"; }
    // Keeps the built-in output from adding its own cost to the measurement.
    bool DisableBuiltInOutput() const override { return true; }
    std::shared_ptr<ILoggerOutput> CreateOutput() const override {
        return std::make_shared<NullOutput>();
    }

private:
    Severity filter_;
};

void BM_FilteredOutInfoFormat(benchmark::State& state) {
    auto config = std::make_shared<NullConfig>(Severity::Warning | Severity::Error);
    framework::Log::AddConfig(config);
    // Read after the config is added, so registration is not counted.
    long before = bench_support::AllocationCount();
    for (auto _ : state) {
        framework::Log::InfoFormat("Player {0} scored {1} points in {2:F2} s", "ada", 1234, 56.789);
    }
    state.counters["allocations"] = static_cast<double>(bench_support::AllocationCount() - before);
    framework::Log::RemoveConfig(config);
}
BENCHMARK(BM_FilteredOutInfoFormat);

void BM_AdmittedInfoFormatToNullOutput(benchmark::State& state) {
    auto config = std::make_shared<NullConfig>(Severity::All);
    framework::Log::AddConfig(config);
    // Sends one message through first, so one-time setup on that path happens before the count
    // starts.
    framework::Log::InfoFormat("warm {0}", 1);
    long before = bench_support::AllocationCount();
    for (auto _ : state) {
        framework::Log::InfoFormat("Player {0} scored {1} points in {2:F2} s", "ada", 1234, 56.789);
    }
    // This is the total over all iterations, not a figure per message.
    state.counters["allocations"] = static_cast<double>(bench_support::AllocationCount() - before);
    framework::Log::RemoveConfig(config);
}
BENCHMARK(BM_AdmittedInfoFormatToNullOutput);

}  // namespace

BENCHMARK_MAIN();
