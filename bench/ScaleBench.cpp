// What one more thing in a scene costs per frame or fixed step, at 1,000, 10,000 and 100,000 of
// them: updating behaviours, mesh renderers seen by one camera, routines resumed every frame,
// and static colliders that never move (per physics step, beside one falling body). A cost that
// stays flat from 1k to 100k scales with the work, not with the scene's size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "bench/BenchEngine.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace {

using bench_support::EveryFrame;
using bench_support::Host;
using bench_support::Spinner;

void PerItem(benchmark::State& state, long long rounds, int items) {
    state.counters["ns_per_item"] =
        benchmark::Counter(static_cast<double>(rounds) * items * 1e-9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void Frames(benchmark::State& state, engine::Engine& engine, int items) {
    for (int i = 0; i < 10; ++i) {
        engine.Tick();
    }
    long long frames = 0;
    for (auto _ : state) {
        engine.Tick();
        ++frames;
    }
    PerItem(state, frames, items);
}

void BM_UpdatingBehaviours(benchmark::State& state) {
    auto engine = bench_support::MakeEngine("scalebench");
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject::Create("spinner")->AddComponent<Spinner>();
    }
    Frames(state, *engine, count);
}

void BM_MeshRenderers(benchmark::State& state) {
    auto engine = bench_support::MakeEngine("scalebench");
    const int count = static_cast<int>(state.range(0));
    engine::GameObject::Create("Camera")->AddComponent<render::Camera>();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* object = engine::GameObject::Create("cube");
        object->transform().SetPosition({static_cast<float>(i % 100), 0, 3.0f + i / 100});
        object->AddComponent<render::MeshRenderer>();
    }
    Frames(state, *engine, count);
}

void BM_RoutinesResumedEveryFrame(benchmark::State& state) {
    auto engine = bench_support::MakeEngine("scalebench");
    const int count = static_cast<int>(state.range(0));
    auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
    long long counter = 0;
    for (int i = 0; i < count; ++i) {
        host->StartRoutine(EveryFrame(&counter));
    }
    Frames(state, *engine, count);
}

void BM_StaticColliders(benchmark::State& state) {
    auto engine = bench_support::MakeEngine("scalebench");
    const int count = static_cast<int>(state.range(0));
    // A grid of blocks far below the falling body, so nothing ever touches them.
    for (int i = 0; i < count; ++i) {
        engine::GameObject* object = engine::GameObject::Create("block");
        object->transform().SetPosition(
            {4.0f * static_cast<float>(i % 316), -1000, 4.0f * static_cast<float>(i / 316)});
        object->AddComponent<physics::BoxCollider>()->SetSize({1, 1, 1});
    }
    engine::GameObject* ball = engine::GameObject::Create("ball");
    ball->transform().SetPosition({0, 100, 0});
    ball->AddComponent<physics::BoxCollider>()->SetSize({1, 1, 1});
    ball->AddComponent<physics::Rigidbody>()->SetUseGravity(false);
    physics::PhysicsWorld& world = physics::PhysicsWorld::Current();
    for (int i = 0; i < 10; ++i) {
        world.Step();
    }
    long long steps = 0;
    for (auto _ : state) {
        world.Step();
        ++steps;
    }
    PerItem(state, steps, count);
}

void Sizes(benchmark::internal::Benchmark* bench) {
    bench->Arg(1000)->Arg(10000)->Arg(100000);
}

BENCHMARK(BM_UpdatingBehaviours)->Apply(Sizes);
BENCHMARK(BM_MeshRenderers)->Apply(Sizes);
BENCHMARK(BM_RoutinesResumedEveryFrame)->Apply(Sizes);
BENCHMARK(BM_StaticColliders)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
