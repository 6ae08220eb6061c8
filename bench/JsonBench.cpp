// The framework's JSON beside nlohmann-json on the same 1 MB document: parse into a tree and
// write it back compact. Prints the two speed ratios (nlohmann time / framework time) at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/json/Json.h"
#include "platform/engine/Console.h"

namespace {

// A configuration-like document: records of short texts, numbers, flags and small arrays.
const std::string& Document() {
    // Built once, on the first call, and shared by all four benchmarks. The fixed seed gives the
    // same text on each run, so results stay comparable.
    static const std::string text = [] {
        std::mt19937 random(7);
        std::string out = "{\"records\":[";
        // The size is checked before each record, so the last one runs past the limit and the
        // document ends slightly above 1,048,576 bytes.
        for (int i = 0; out.size() < 1024 * 1024; ++i) {
            if (i > 0) {
                out += ',';
            }
            // Records 0, 3, 6 and so on are disabled, the rest enabled. Weights carry six
            // decimals, for example 10 / 7 as 1.428571, and the note holds escapes, so number and
            // escape handling both get work.
            out += "{\"id\":" + std::to_string(i) + ",\"name\":\"record number " +
                   std::to_string(random() % 100000) +
                   "\",\"weight\":" + std::to_string(static_cast<double>(random() % 100000) / 7.0) +
                   ",\"enabled\":" + (i % 3 ? "true" : "false") +
                   ",\"tags\":[\"alpha\",\"beta\",\"gamma\"],\"position\":{\"x\":" +
                   std::to_string(random() % 1000) + ",\"y\":-" + std::to_string(random() % 1000) +
                   ",\"z\":null},\"note\":\"line one\\nline \\\"two\\\"\"}";
        }
        out += "]}";
        return out;
    }();
    return text;
}

void FrameworkParse(benchmark::State& state) {
    // Keeps console output out of the timing. Nothing here turns the echo on again, so it stays
    // off for the benchmarks that follow.
    engine::Console::SetEcho(false);
    const std::string& text = Document();
    for (auto _ : state) {
        // The result goes out of scope within the iteration, so the time covers releasing the tree
        // as well as building it.
        auto tree = framework::Json::GetPropertyTreeFromJson(text);
        benchmark::DoNotOptimize(tree.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(FrameworkParse)->Unit(benchmark::kMillisecond);

void NlohmannParse(benchmark::State& state) {
    const std::string& text = Document();
    for (auto _ : state) {
        auto value = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(NlohmannParse)->Unit(benchmark::kMillisecond);

void FrameworkWrite(benchmark::State& state) {
    // Parsed before the loop, so the loop times writing alone.
    auto tree = framework::Json::GetPropertyTreeFromJson(Document());
    std::string out;
    for (auto _ : state) {
        // Clearing keeps the capacity, so after the first pass the writer appends to a buffer that
        // is already large enough.
        out.clear();
        framework::JsonWriter::WriteTree(*tree, out);
        benchmark::DoNotOptimize(out.data());
    }
    // Throughput counts the bytes written, taken from the last pass, and not the size of the
    // source document.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
}
BENCHMARK(FrameworkWrite)->Unit(benchmark::kMillisecond);

void NlohmannWrite(benchmark::State& state) {
    auto value = nlohmann::json::parse(Document());
    std::string out;
    for (auto _ : state) {
        // The library returns a new string each time, so its allocation is part of this figure.
        out = value.dump();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
}
BENCHMARK(NlohmannWrite)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Aggregate rows such as means are skipped. If a benchmark is repeated, its last
            // repetition replaces the earlier ones.
            if (run.run_type == Run::RT_Iteration) {
                // The bare function name is the key that main looks up. The time is in the
                // benchmark's own unit, so both sides of a ratio must keep the same one, here
                // milliseconds.
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Above 1 the framework is faster: 6 ms against 3 ms gives 2.00. A benchmark that did not run,
    // for instance because of a filter, gives 0.00 instead of a division by a missing time.
    auto ratio = [&](const char* ours, const char* theirs) {
        auto a = reporter.times.find(ours);
        auto b = reporter.times.find(theirs);
        return a == reporter.times.end() || b == reporter.times.end() ? 0.0 : b->second / a->second;
    };
    std::printf("document: %zu bytes\n", Document().size());
    std::printf("parse ratio (nlohmann / framework): %.2f\n",
                ratio("FrameworkParse", "NlohmannParse"));
    std::printf("write ratio (nlohmann / framework): %.2f\n",
                ratio("FrameworkWrite", "NlohmannWrite"));
    benchmark::Shutdown();
    return 0;
}
