// The physics world under a game-like load: a four-wheel car driving down a 2,000-triangle mesh
// ramp among 50 loose debris boxes. Reports the median and worst fixed step, and how much
// faster than real time a 20-second run of the scene goes (engine frames included).

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/WheelSuspension.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kSlope = 0.25f;
constexpr int kColumns = 10;  // 2 m cells across
constexpr int kRows = 100;    // 2 m cells down: 10 × 100 × 2 = 2,000 triangles

engine::Engine& SharedEngine() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / "airtime-physics-bench";
        std::filesystem::create_directories(path);
        return path;
    }();
    static engine::Engine instance([] {
        engine::EngineOptions options;
        options.dataDir = folder;
        return options;
    }());
    return instance;
}

float RampHeight(float x, float z) {
    return -kSlope * z + 0.05f * std::sin(x * 0.7f + z * 0.3f);
}

struct BenchScene {
    std::vector<GameObject*> roots;
    physics::Rigidbody* car = nullptr;

    void Build() {
        GameObject* ramp = GameObject::Create("Ramp");
        std::vector<Vector3> vertices;
        std::vector<int> triangles;
        for (int row = 0; row <= kRows; ++row) {
            for (int column = 0; column <= kColumns; ++column) {
                const float x = -10.0f + 2.0f * static_cast<float>(column);
                const float z = -10.0f + 2.0f * static_cast<float>(row);
                vertices.push_back({x, RampHeight(x, z), z});
            }
        }
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const int a = row * (kColumns + 1) + column;
                const int b = a + 1;
                const int c = a + kColumns + 1;
                const int d = c + 1;
                triangles.insert(triangles.end(), {a, c, b, b, c, d});
            }
        }
        ramp->AddComponent<physics::MeshCollider>()->SetMesh(std::move(vertices),
                                                             std::move(triangles));
        roots.push_back(ramp);

        GameObject* floor = GameObject::Create("Floor");
        floor->transform().SetPosition({0, -60, 300});
        floor->AddComponent<physics::BoxCollider>()->SetSize({200, 2, 400});
        roots.push_back(floor);

        for (int i = 0; i < 50; ++i) {
            const float x = -4.5f + static_cast<float>(i % 10);
            const float z = 40.0f + 4.0f * static_cast<float>(i / 10);
            GameObject* box = GameObject::Create("Debris");
            box->transform().SetPosition({x, RampHeight(x, z) + 0.4f, z});
            box->transform().SetRotation(
                engine::Quaternion::Euler(std::atan(kSlope) * 57.2958f, 0, 0));
            box->AddComponent<physics::BoxCollider>()->SetSize({0.6f, 0.6f, 0.6f});
            box->AddComponent<physics::Rigidbody>()->SetMass(20);
            roots.push_back(box);
        }

        GameObject* root = GameObject::Create("Car");
        root->transform().SetPosition({0, RampHeight(0, 0) + 0.7f, 0});
        root->transform().SetRotation(
            engine::Quaternion::Euler(std::atan(kSlope) * 57.2958f, 0, 0));
        car = root->AddComponent<physics::Rigidbody>();
        car->SetMass(1200);
        car->SetConstraints(98);
        GameObject* shell = GameObject::Create("Shell", &root->transform());
        shell->transform().SetLocalPosition({0, 0.6f, 0});
        shell->AddComponent<physics::BoxCollider>()->SetSize({1.8f, 0.7f, 4.2f});
        const Vector3 mounts[] = {
            {-0.8f, 0, 1.3f}, {0.8f, 0, 1.3f}, {-0.8f, 0, -1.3f}, {0.8f, 0, -1.3f}};
        for (const Vector3& mount : mounts) {
            GameObject* object = GameObject::Create("Wheel", &root->transform());
            object->transform().SetLocalPosition(mount);
            auto* wheel = object->AddComponent<physics::WheelCollider>();
            wheel->radius = 0.35f;
            wheel->suspensionDistance = 0.3f;
            wheel->motorTorque = mount.z < 0 ? 300.0f : 0.0f;
        }
        root->AddComponent<physics::WheelSuspension>();
        root->AddComponent<physics::ConstantForce>()->relativeForce = {0, -6000, 0};
        roots.push_back(root);
    }

    void Clear() {
        for (GameObject* object : roots) {
            engine::Destroy(object);
        }
        roots.clear();
        SharedEngine().Tick();
    }
};

void BM_PhysicsFixedStep(benchmark::State& state) {
    engine::Engine& engine = SharedEngine();
    physics::PhysicsWorld& world = physics::PhysicsWorld::Current();
    BenchScene scene;
    std::vector<double> micros;
    int sinceBuild = 0;
    for (auto _ : state) {
        if (sinceBuild == 0) {
            state.PauseTiming();
            scene.Clear();
            scene.Build();
            // Let the debris settle and the car get going.
            for (int i = 0; i < 100; ++i) {
                world.Step();
            }
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        world.Step();
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
        sinceBuild = (sinceBuild + 1) % 500;
    }
    scene.Clear();
    (void)engine;
    std::sort(micros.begin(), micros.end());
    const double median = micros[micros.size() / 2];
    const double worst = micros.back();
    state.counters["median_us"] = median;
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["max_us"] = worst;
    std::printf("fixed step: median %.1f us, 99th percentile %.1f us, worst %.1f us\n", median,
                micros[micros.size() * 99 / 100], worst);
}
BENCHMARK(BM_PhysicsFixedStep)->Iterations(5000);

void BM_PhysicsTwentySecondRun(benchmark::State& state) {
    engine::Engine& engine = SharedEngine();
    BenchScene scene;
    double fastest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Clear();
        scene.Build();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < 20 * 60; ++frame) {
            engine.Tick();
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        fastest = std::max(fastest, 20.0 / seconds);
        benchmark::DoNotOptimize(scene.car->position());
    }
    scene.Clear();
    state.counters["x_realtime"] = fastest;
    std::printf("20-second run: %.0f times faster than real time\n", fastest);
}
BENCHMARK(BM_PhysicsTwentySecondRun)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
