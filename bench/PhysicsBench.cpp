// The physics world under a game-like load: a four-wheel car driving down a 2,000-triangle mesh
// ramp among 50 loose debris boxes. Reports the median and 99th percentile fixed step beside
// those of Bullet's own btRaycastVehicle on the same scene (stepped in turn in this process), and
// how much faster than real time a 20-second run of the scene goes (engine frames included). Then
// the same on the first level with its furniture: every fixed step of a whole run of the default
// car, the contact and trigger callbacks of the game included, as it flies and smashes through
// the crates, the wall and the barrier.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <time.h>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "app/TypeRegistration.h"
#include "gameplay/car/RearWheelDrive.h"
#include "gameplay/runflow/GameManager.h"
#include "platform/device/Screen.h"
#include "platform/engine/Console.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneSystem.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/WheelSuspension.h"
#include "progression/cars/NewCarCounterManager.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The ramp drops 1 m for each 4 m along z, a tilt of about 14 degrees.
constexpr float kSlope = 0.25f;
constexpr int kColumns = 10;  // 2 m cells across
constexpr int kRows = 100;    // 2 m cells down: 10 × 100 × 2 = 2,000 triangles

// The engine of the synthetic scenes, made on first use. One engine runs at a time, so the
// furnished level's run lets it go first.
std::unique_ptr<engine::Engine>& SharedEngineSlot() {
    static std::unique_ptr<engine::Engine> instance;
    return instance;
}

// Makes a new engine whenever the slot is empty, so it also works after the slot was reset. A
// reference taken before such a reset must not be used afterwards. The folder is created once and
// shared by later engines.
engine::Engine& SharedEngine() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / "airtime-physics-bench";
        std::filesystem::create_directories(path);
        return path;
    }();
    std::unique_ptr<engine::Engine>& instance = SharedEngineSlot();
    if (instance == nullptr) {
        engine::EngineOptions options;
        options.dataDir = folder;
        instance = std::make_unique<engine::Engine>(options);
    }
    return *instance;
}

float RampHeight(float x, float z) {
    // A steady slope plus a ripple of at most 5 cm. At x = 0, z = 40 this is -10 - 0.027, about
    // -10.03. Both scenes take their vertices, debris and car start from here, so a change reaches
    // both alike.
    return -kSlope * z + 0.05f * std::sin(x * 0.7f + z * 0.3f);
}

// Five rows of ten boxes on the ramp beside the car's lane, where they come to rest. (Debris in
// the lane would make the two scenes do different work: a wheel of ours presses down whatever it
// drives on as hard as it is pressed itself and knocks loose boxes about, while Bullet's vehicle
// takes every hit as fixed ground and pushes nothing.)
constexpr int kDebris = 50;
constexpr Vector3 kDebrisSize{0.6f, 0.6f, 0.6f};

Vector3 DebrisPosition(int i) {
    // This local array hides the file's kColumns. The innermost boxes are centred 2.2 m out and
    // reach in to 1.9 m, well clear of the car's half width of 0.9 m.
    constexpr float kColumns[] = {-5.4f, -4.6f, -3.8f, -3.0f, -2.2f, 2.2f, 3.0f, 3.8f, 4.6f, 5.4f};
    const float x = kColumns[i % 10];
    // Rows stand at z = 40, 44, 48, 52 and 56. Box 23 takes column 3 and row 2, so x = -3.0 and z
    // = 48.
    const float z = 40.0f + 4.0f * static_cast<float>(i / 10);
    // Half the box height puts its underside at ramp level, and the extra 0.1 m starts it clear of
    // the surface so that it drops into place.
    return {x, RampHeight(x, z) + kDebrisSize.y * 0.5f + 0.1f, z};
}

// The scene built from the engine's own components. `roots` lists the top-level objects that Clear
// destroys, and `car` is good until then. Build adds to whatever is there, so the benchmarks call
// Clear before it.
struct BenchScene {
    std::vector<GameObject*> roots;
    physics::Rigidbody* car = nullptr;

    void Build() {
        GameObject* ramp = GameObject::Create("Ramp");
        std::vector<Vector3> vertices;
        std::vector<int> triangles;
        // Both loops include the end value, because cells need one more vertex than their count:
        // 101 rows of 11 make 1,111 vertices.
        for (int row = 0; row <= kRows; ++row) {
            for (int column = 0; column <= kColumns; ++column) {
                // x runs from -10 to 10 and z from -10 to 190, so the car at z = 0 starts 10 m
                // below the upper edge.
                const float x = -10.0f + 2.0f * static_cast<float>(column);
                const float z = -10.0f + 2.0f * static_cast<float>(row);
                vertices.push_back({x, RampHeight(x, z), z});
            }
        }
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                // Vertices lie row by row, 11 to a row. For row 2, column 3 the corners are a =
                // 25, b = 26, c = 36 and d = 37.
                const int a = row * (kColumns + 1) + column;
                const int b = a + 1;
                const int c = a + kColumns + 1;
                const int d = c + 1;
                // Both triangles wind the same way, facing up. PeerScene splits its cells along
                // the same diagonal, so the two cars meet the same surface.
                triangles.insert(triangles.end(), {a, c, b, b, c, d});
            }
        }
        ramp->AddComponent<physics::MeshCollider>()->SetMesh(std::move(vertices),
                                                             std::move(triangles));
        roots.push_back(ramp);

        GameObject* floor = GameObject::Create("Floor");
        // With a height of 2 the top lies at y = -59. The ramp ends near y = -47.5 at z = 190, so
        // the floor catches what leaves its lower edge.
        floor->transform().SetPosition({0, -60, 300});
        floor->AddComponent<physics::BoxCollider>()->SetSize({200, 2, 400});
        roots.push_back(floor);

        for (int i = 0; i < kDebris; ++i) {
            const Vector3 at = DebrisPosition(i);
            GameObject* box = GameObject::Create("Debris");
            box->transform().SetPosition(at);
            // Euler takes degrees, hence the factor from radians. The box is tilted by atan(0.25),
            // about 14 degrees, to lie flat on the slope.
            box->transform().SetRotation(
                engine::Quaternion::Euler(std::atan(kSlope) * 57.2958f, 0, 0));
            box->AddComponent<physics::BoxCollider>()->SetSize(kDebrisSize);
            box->AddComponent<physics::Rigidbody>()->SetMass(20);
            roots.push_back(box);
        }

        GameObject* root = GameObject::Create("Car");
        // Wheel radius and suspension travel add up to 0.65 m, so a lift of 0.7 m starts the
        // wheels just above the ramp.
        root->transform().SetPosition({0, RampHeight(0, 0) + 0.7f, 0});
        root->transform().SetRotation(
            engine::Quaternion::Euler(std::atan(kSlope) * 57.2958f, 0, 0));
        car = root->AddComponent<physics::Rigidbody>();
        car->SetMass(1200);
        // PeerScene expresses the same freeze through its linear and angular factors, so the two
        // must change together.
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
            // Only the rear mounts, those with negative z, are driven. The peer applies the
            // matching push to its wheels 2 and 3.
            wheel->motorTorque = mount.z < 0 ? 300.0f : 0.0f;
        }
        root->AddComponent<physics::WheelSuspension>();
        // The push follows the car's own down direction, not the world's. PeerScene::Step does the
        // same by hand.
        root->AddComponent<physics::ConstantForce>()->relativeForce = {0, -6000, 0};
        roots.push_back(root);
    }

    void Clear() {
        for (GameObject* object : roots) {
            engine::Destroy(object);
        }
        roots.clear();
        // Runs one frame after the objects were handed over for destruction, so the next Build
        // starts from a world that has dealt with them. With no roots this is just a tick.
        SharedEngine().Tick();
    }
};

// The same scene in plain Bullet with its own vehicle: the ramp's triangles, the floor, the
// debris and a chassis of the same size, mass, freeze axes and push, on four raycast wheels
// with the same mounts, radius, travel and drive.
class PeerScene {
public:
    // Builds the world in the order its parts depend on each other: triangles before the mesh
    // shape, the chassis before the vehicle, the wheels before their drive.
    PeerScene() {
        world_.setGravity(btVector3(0, -9.81f, 0));
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                auto at = [](int r, int c) {
                    const float x = -10.0f + 2.0f * static_cast<float>(c);
                    const float z = -10.0f + 2.0f * static_cast<float>(r);
                    return btVector3(x, RampHeight(x, z), z);
                };
                triangles_.addTriangle(at(row, column), at(row + 1, column), at(row, column + 1));
                triangles_.addTriangle(at(row, column + 1), at(row + 1, column),
                                       at(row + 1, column + 1));
            }
        }
        // The shape reads the triangles from triangles_ rather than copying them, so they must be
        // complete here and outlive it.
        ramp_ = std::make_unique<btBvhTriangleMeshShape>(&triangles_, true);
        AddBody(*ramp_, 0, btTransform::getIdentity());
        // Bullet takes half extents, so this is the 200 × 2 × 400 floor of BenchScene. The shell
        // below is halved in the same way.
        floor_ = std::make_unique<btBoxShape>(btVector3(100, 1, 200));
        AddBody(*floor_, 0, btTransform(btQuaternion::getIdentity(), btVector3(0, -60, 300)));
        debris_ = std::make_unique<btBoxShape>(
            btVector3(kDebrisSize.x * 0.5f, kDebrisSize.y * 0.5f, kDebrisSize.z * 0.5f));
        // Radians here, so the angle needs no conversion, unlike the Euler call in BenchScene.
        const btQuaternion tilt(btVector3(1, 0, 0), std::atan(kSlope));
        for (int i = 0; i < kDebris; ++i) {
            const Vector3 at = DebrisPosition(i);
            // All fifty bodies share one shape, which is why the scene and not the body owns it.
            AddBody(*debris_, 20, btTransform(tilt, btVector3(at.x, at.y, at.z)));
        }
        shell_ = std::make_unique<btBoxShape>(btVector3(0.9f, 0.35f, 2.1f));
        // A Bullet body turns about its origin, its centre of mass. The compound shape lifts the
        // shell 0.6 m above that point instead of moving the centre up with it.
        chassisShape_.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.6f, 0)),
                                    shell_.get());
        chassis_ = AddBody(chassisShape_, 1200,
                           btTransform(tilt, btVector3(0, RampHeight(0, 0) + 0.7f, 0)));
        // Keeps Bullet from putting the chassis to sleep, since applying a force does not wake a
        // sleeping body.
        chassis_->setActivationState(DISABLE_DEACTIVATION);
        // A factor of 0 blocks an axis: the chassis cannot move sideways, and of the rotations
        // only pitch about x is left.
        chassis_->setLinearFactor(btVector3(0, 1, 1));
        chassis_->setAngularFactor(btVector3(1, 0, 0));
        btRaycastVehicle::btVehicleTuning tuning;
        tuning.m_suspensionStiffness = 18.5f;
        tuning.m_suspensionDamping = 2.3f;
        tuning.m_suspensionCompression = 2.3f;
        vehicle_ = std::make_unique<btRaycastVehicle>(tuning, chassis_, &raycaster_);
        // Names the axes by index: x is right, y is up and z is forward.
        vehicle_->setCoordinateSystem(0, 1, 2);
        const btVector3 mounts[] = {
            {-0.8f, 0, 1.3f}, {0.8f, 0, 1.3f}, {-0.8f, 0, -1.3f}, {0.8f, 0, -1.3f}};
        for (const btVector3& mount : mounts) {
            // The arguments are the mount, the direction of the ray, the axle, the rest length of
            // 0.3 and the radius of 0.35. The last one marks the wheels with positive z as front
            // wheels.
            vehicle_->addWheel(mount, btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.3f, 0.35f, tuning,
                               mount.z() > 0);
        }
        // Wheels are numbered in the order they were added, so 2 and 3 are the rear pair.
        for (int wheel = 2; wheel < 4; ++wheel) {
            // Bullet wants a force at the rim, not a torque: 300 / 0.35 is about 857 N. The value
            // stays set until it is changed, so one call serves all steps.
            vehicle_->applyEngineForce(300.0f / 0.35f, wheel);
        }
        // As an action of the world the vehicle is updated within stepSimulation, so Step needs no
        // call of its own for it.
        world_.addAction(vehicle_.get());
    }

    // The world holds plain pointers to the vehicle and the bodies. Members are destroyed in
    // reverse order, so both would be gone before the world, and they have to be taken out of it
    // first.
    ~PeerScene() {
        world_.removeAction(vehicle_.get());
        for (auto& body : bodies_) {
            world_.removeRigidBody(body.get());
        }
    }

    void Step() {
        // Bullet clears applied forces after a step, so the push is given again each time, turned
        // from the chassis's axes into world axes.
        chassis_->applyCentralForce(
            quatRotate(chassis_->getWorldTransform().getRotation(), btVector3(0, -6000, 0)));
        // Zero substeps make Bullet advance exactly once by the given 0.02 s, with no time carried
        // over. Each call is therefore one full step.
        world_.stepSimulation(0.02f, 0, 0.02f);
    }

private:
    // Adds a body and keeps ownership in bodies_. The returned pointer stays valid as the list
    // grows, because the list moves owners and not bodies. The shape is only referenced, so it
    // must outlive the body.
    btRigidBody* AddBody(btCollisionShape& shape, float mass, const btTransform& pose) {
        btVector3 inertia(0, 0, 0);
        // Mass 0 makes a static body in Bullet, as for the ramp and the floor, and such a body
        // keeps zero inertia.
        if (mass > 0) {
            shape.calculateLocalInertia(mass, inertia);
        }
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
        info.m_startWorldTransform = pose;
        bodies_.push_back(std::make_unique<btRigidBody>(info));
        world_.addRigidBody(bodies_.back().get());
        return bodies_.back().get();
    }

    // The order of these members matters: the world is constructed from the four above it, and the
    // raycaster from the world. Destruction runs the other way round.
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    btDefaultVehicleRaycaster raycaster_{&world_};
    btTriangleMesh triangles_;
    std::unique_ptr<btBvhTriangleMeshShape> ramp_;
    std::unique_ptr<btBoxShape> floor_;
    std::unique_ptr<btBoxShape> debris_;
    std::unique_ptr<btBoxShape> shell_;
    btCompoundShape chassisShape_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    btRigidBody* chassis_ = nullptr;
    std::unique_ptr<btRaycastVehicle> vehicle_;
};

// Takes a copy, so sorting leaves the caller's samples in their order. Needs at least one value
// and a percentage below 100: for 5,000 samples, 50 reads index 2,500 and 99 reads index 4,950.
double Percentile(std::vector<double> values, int percent) {
    std::sort(values.begin(), values.end());
    return values[values.size() * static_cast<std::size_t>(percent) / 100];
}

// Processor time used by the calling thread, in microseconds. The starting point has no meaning,
// so only differences count.
double ThreadMicros() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) * 1e-3;
}

// Wall time and this thread's processor time of one step. On a loaded machine the wall time's
// tail holds the times the thread waited for a processor; the processor time does not.
struct StepTimes {
    std::vector<double> wall;
    std::vector<double> cpu;

    template <class Step>
    void Time(Step&& step) {
        // The processor clock is read outside the two wall clock readings, so its own cost does
        // not add to the wall time.
        const double cpuStart = ThreadMicros();
        const auto start = std::chrono::steady_clock::now();
        step();
        const auto end = std::chrono::steady_clock::now();
        cpu.push_back(ThreadMicros() - cpuStart);
        wall.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
};

// Ours and Bullet's vehicle step by step in turn, so both meet the same machine load.
void BM_PhysicsFixedStep(benchmark::State& state) {
    // Asked for first, so that an engine exists when the physics world is looked up.
    engine::Engine& engine = SharedEngine();
    physics::PhysicsWorld& world = physics::PhysicsWorld::Current();
    BenchScene scene;
    std::unique_ptr<PeerScene> peer;
    StepTimes ours;
    StepTimes theirs;
    int sinceBuild = 0;
    for (auto _ : state) {
        // Both scenes are rebuilt together every 500 steps, which is 10 s of driving at 0.02 s a
        // step. The 5,000 iterations thus cover ten runs down the same stretch.
        if (sinceBuild == 0) {
            state.PauseTiming();
            scene.Clear();
            scene.Build();
            peer.reset();
            peer = std::make_unique<PeerScene>();
            // Let the debris settle and the car get going.
            for (int i = 0; i < 100; ++i) {
                // Steps the physics world directly, so the rest of an engine frame stays out of
                // the comparison.
                world.Step();
                peer->Step();
            }
            state.ResumeTiming();
        }
        ours.Time([&] { world.Step(); });
        theirs.Time([&] { peer->Step(); });
        sinceBuild = (sinceBuild + 1) % 500;
    }
    scene.Clear();
    peer.reset();
    (void)engine;
    // Reports the wall times and then the processor times through the same code. The name becomes
    // the prefix of the counters.
    for (const auto& [name, mine, peers] : {std::tuple{"wall", &ours.wall, &theirs.wall},
                                            std::tuple{"cpu", &ours.cpu, &theirs.cpu}}) {
        const double median = Percentile(*mine, 50);
        const double p99 = Percentile(*mine, 99);
        const double peerMedian = Percentile(*peers, 50);
        const double peerP99 = Percentile(*peers, 99);
        const std::string prefix = name;
        state.counters[prefix + "_median_us"] = median;
        state.counters[prefix + "_p99_us"] = p99;
        // Ours divided by Bullet's, so lower is better: 60 us against 50 us gives 1.20, just
        // within the goal.
        state.counters[prefix + "_median_ratio"] = median / peerMedian;
        state.counters[prefix + "_p99_ratio"] = p99 / peerP99;
        std::printf(
            "fixed step (%s time): median %.1f us, 99th percentile %.1f us; btRaycastVehicle: "
            "median %.1f us, 99th percentile %.1f us; ratio %.2f and %.2f (goal <= 1.2)\n",
            name, median, p99, peerMedian, peerP99, median / peerMedian, p99 / peerP99);
    }
}
// A fixed count leaves 49 samples above the 99th percentile, so one slow step cannot decide it.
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
        // At 60 frames a second, 20 seconds are 1,200 ticks. They run back to back without waiting
        // for real time.
        for (int frame = 0; frame < 20 * 60; ++frame) {
            engine.Tick();
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Keeps the best of the iterations, the one least disturbed by other load. A run that
        // takes 0.05 s counts as 400 times real time.
        fastest = std::max(fastest, 20.0 / seconds);
        benchmark::DoNotOptimize(scene.car->position());
    }
    scene.Clear();
    state.counters["x_realtime"] = fastest;
    std::printf("20-second run: %.0f times faster than real time\n", fastest);
}
BENCHMARK(BM_PhysicsTwentySecondRun)->Iterations(5)->Unit(benchmark::kMillisecond);

// Ticks the engine until the condition holds, and not at all if it holds already. The limit is in
// the engine's unscaled time, not wall time, so a slow machine does not trip it. Past the limit it
// throws, which ends a run that would otherwise loop forever.
void Tick(engine::Engine& engine, const std::function<bool()>& until, double limitSeconds) {
    const double end = engine.time().unscaledTime + limitSeconds;
    while (!until()) {
        if (engine.time().unscaledTime > end) {
            throw std::runtime_error("the furnished run did not get there in time");
        }
        engine.Tick();
    }
}

void BM_PhysicsFixedStepFurnishedLevel(benchmark::State& state) {
    SharedEngineSlot().reset();
    engine::Console::SetEcho(false);
    const auto dataDir = std::filesystem::temp_directory_path() / "airtime-furnished-bench";
    std::vector<double> micros;
    for (auto _ : state) {
        state.PauseTiming();
        // An emptied folder gives each iteration the same start, with nothing saved by the one
        // before.
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        // These statics outlive the engine of an iteration, so they are set back by hand.
        // Otherwise the second run would begin with what the first one left behind.
        game::GameManager::appStart = true;
        game::GameManager::inGameplay = false;
        game::GameManager::liveOps = false;
        game::NewCarCounterManager::videoTryAvailable.clear();
        game::NewCarCounterManager::lastSelectedCar = -1;
        game::NewCarCounterManager::lastSelectedUnlockedCar = -1;
        engine::EngineOptions options;
        options.dataDir = dataDir;
        // A fixed start time keeps the iterations independent of the date on which they run.
        options.startUnixTime = 1'700'000'000.0;
        engine::Engine engine(options);
        app::RegisterAllTypes(engine.registry());
        // Added before the physics world exists, so it runs just before each step; the one
        // added once the level stands runs just after.
        auto started = std::chrono::steady_clock::now();
        // The second hook records nothing until this is set, which keeps the steps of loading and
        // settling out of the samples.
        bool measuring = false;
        engine.AddFrameHook(engine::FramePhase::PhysicsStep,
                            [&] { started = std::chrono::steady_clock::now(); });
        engine::Settings().SetInt("attemptsCounter", 1);
        engine.scenes().Load("Main", engine::LoadSceneMode::Single);
        // Gives the loaded scene three seconds of engine time to settle. The limit of 4 passed
        // below leaves one second to spare.
        const double settle = engine.time().unscaledTime + 3;
        Tick(
            engine, [&] { return engine.time().unscaledTime >= settle; }, 4);
        engine.AddFrameHook(engine::FramePhase::PhysicsStep, [&] {
            if (measuring) {
                // The samples of all iterations go into one list, so the percentiles describe all
                // the runs together.
                micros.push_back(std::chrono::duration<double, std::micro>(
                                     std::chrono::steady_clock::now() - started)
                                     .count());
            }
        });
        game::NewCarCounterManager* cars = game::NewCarCounterManager::Instance();
        auto& input = input::InputSystem::Instance();
        const engine::Vector2 centre{static_cast<float>(device::Screen::width()) * 0.5f,
                                     static_cast<float>(device::Screen::height()) * 0.5f};
        state.ResumeTiming();
        measuring = true;
        game::GameManager::Instance()->StartGameplay();
        // Pointer 0 is held at the middle of the screen until the car's script reports the jump
        // and is then released. The second wait follows the flight and the crash until gameplay
        // ends.
        input.PointerDown(0, centre);
        Tick(
            engine, [&] { return cars->CarScript()->afterJump; }, 60);
        input.PointerUp(0, centre);
        Tick(
            engine, [] { return !game::GameManager::inGameplay; }, 60);
        measuring = false;
    }
    std::filesystem::remove_all(dataDir);
    std::sort(micros.begin(), micros.end());
    // With an even number of samples this is the upper of the two middle values. The reads here
    // and below need at least one recorded step.
    const double median = micros[micros.size() / 2];
    state.counters["median_us"] = median;
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    // The list is sorted, so its last entry is the slowest step of all the runs.
    state.counters["max_us"] = micros.back();
    std::printf(
        "furnished level, fixed step: median %.1f us (goal < 40), 99th percentile %.1f us, "
        "worst %.1f us, over %zu steps\n",
        median, micros[micros.size() * 99 / 100], micros.back(), micros.size());
}
BENCHMARK(BM_PhysicsFixedStepFurnishedLevel)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
