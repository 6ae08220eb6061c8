// The counting operator new below pairs malloc with free on purpose; GCC cannot see that the
// replaced operators match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "framework/logging/Log.h"

// Counts heap allocations so the filtered-out case can prove it makes none.
namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using framework::CategoryConfig;
using framework::ILoggerOutput;
using framework::Severity;

class NullOutput : public ILoggerOutput {
public:
    void Log(std::string_view message, unsigned, Severity) override {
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
    long before = allocations.load();
    for (auto _ : state) {
        framework::Log::InfoFormat("Player {0} scored {1} points in {2:F2} s", "ada", 1234, 56.789);
    }
    state.counters["allocations"] = static_cast<double>(allocations.load() - before);
    framework::Log::RemoveConfig(config);
}
BENCHMARK(BM_FilteredOutInfoFormat);

void BM_AdmittedInfoFormatToNullOutput(benchmark::State& state) {
    auto config = std::make_shared<NullConfig>(Severity::All);
    framework::Log::AddConfig(config);
    framework::Log::InfoFormat("warm {0}", 1);
    long before = allocations.load();
    for (auto _ : state) {
        framework::Log::InfoFormat("Player {0} scored {1} points in {2:F2} s", "ada", 1234, 56.789);
    }
    state.counters["allocations"] = static_cast<double>(allocations.load() - before);
    framework::Log::RemoveConfig(config);
}
BENCHMARK(BM_AdmittedInfoFormatToNullOutput);

}  // namespace

BENCHMARK_MAIN();
