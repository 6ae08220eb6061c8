// Frame-loop cost: per updating behaviour, per routine resumed every frame, and per routine
// parked on a long timed wait; plus heap allocations per frame in steady state.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include "bench/AllocationCounter.h"
#include "bench/BenchEngine.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace {

using bench_support::EveryFrame;
using bench_support::Host;
using bench_support::Spinner;

// A billion seconds is over thirty years, so the wait does not end while a benchmark runs and what
// gets timed is the cost of a parked routine.
engine::Routine LongWait() {
    co_await engine::WaitSeconds{1e9f};
}

// Shared measuring loop: it warms the engine up, times one tick per iteration and reports
// allocations per frame and time per item. `items` scales the second figure, so it has to match
// the number of behaviours or routines the caller created.
void Measure(benchmark::State& state, engine::Engine& engine, int items) {
    for (int i = 0; i < 10; ++i) {
        engine.Tick();
    }
    // Read after the ten warm-up ticks, so memory taken while first frames fill their buffers does
    // not count against the steady state.
    long long before = bench_support::AllocationCount();
    long long frames = 0;
    for (auto _ : state) {
        engine.Tick();
        ++frames;
    }
    long long allocated = bench_support::AllocationCount() - before;
    state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocated) / frames : 0;
    // Rate and invert together give time divided by frames × items. With 1,000 items, 2,000 frames
    // in one second come out as 0.5 microseconds per item.
    state.counters["per_item"] =
        benchmark::Counter(static_cast<double>(frames) * items,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_UpdatingBehaviours(benchmark::State& state) {
    auto engine = bench_support::MakeEngine("bench");
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject::Create("spinner")->AddComponent<Spinner>();
    }
    Measure(state, *engine, count);
}
BENCHMARK(BM_UpdatingBehaviours)->Arg(1000);

void BM_RoutinesResumedEveryFrame(benchmark::State& state) {
    auto engine = bench_support::MakeEngine("bench");
    const int count = static_cast<int>(state.range(0));
    // One host carries all the routines, so the figure grows with routines and not with objects.
    auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
    long long counter = 0;
    for (int i = 0; i < count; ++i) {
        host->StartRoutine(EveryFrame(&counter));
    }
    Measure(state, *engine, count);
}
BENCHMARK(BM_RoutinesResumedEveryFrame)->Arg(1000);

void BM_RoutinesWaitingForSeconds(benchmark::State& state) {
    auto engine = bench_support::MakeEngine("bench");
    const int count = static_cast<int>(state.range(0));
    auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
    for (int i = 0; i < count; ++i) {
        host->StartRoutine(LongWait());
    }
    Measure(state, *engine, count);
}
BENCHMARK(BM_RoutinesWaitingForSeconds)->Arg(1000);

void BM_EmptyFrame(benchmark::State& state) {
    auto engine = bench_support::MakeEngine("bench");
    // With one item, the per-item figure is the cost of a whole frame, a base to hold the other
    // results against.
    Measure(state, *engine, 1);
}
BENCHMARK(BM_EmptyFrame);

}  // namespace

BENCHMARK_MAIN();
