#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Time.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Resources;
class SceneSystem;
class SettingsStore;
class TagsAndLayers;

struct EngineOptions {
    // Empty: $AIRTIME_ASSETS_DIR, else the assets folder this build was made from.
    std::filesystem::path assetsDir;
    // Empty: $AIRTIME_DATA_DIR, else $XDG_DATA_HOME/airtime (~/.local/share/airtime).
    std::filesystem::path dataDir;
    // Empty: <dataDir>/cache when a data folder was given, else $XDG_CACHE_HOME/airtime.
    std::filesystem::path cacheDir;
    bool batchMode = true;
    bool virtualClock = true;
    // Unix time at launch; empty means the wall clock.
    std::optional<double> startUnixTime;
    // The virtual clock's frame.
    double frameSeconds = 1.0 / 60.0;
};

// Where the frame loop calls out to the layers that plug into it. AfterUpdate runs right after
// the behaviours' Update, before the routines resume: the one point of the frame where
// stand-ins of outside code deliver their callbacks.
enum class FramePhase { Input, PhysicsStep, AfterUpdate, PreRender, Render };
enum class LoadHookTime { BeforeFirstScene, AfterFirstScene };

// Owns the objects, scenes, clock and routines of one running game and runs its frames:
// input; fixed steps (physics, then FixedUpdate); Start for new behaviours; Update; the
// AfterUpdate hooks; routines;
// LateUpdate; render; end-of-frame routines; deferred destroys; requested scene loads.
// One engine exists at a time; the static facades (Time, Application, SceneManager, ...)
// reach it through Current().
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    static Engine* TryCurrent();

    // Runs one frame.
    void Tick();

    ComponentRegistry& registry() { return registry_; }
    RoutineScheduler& routines() { return routines_; }
    Clock& clock() { return *clock_; }
    TimeState& time() { return time_; }
    const EngineOptions& options() const { return options_; }
    SceneSystem& scenes() { return *scenes_; }
    Resources& resources() { return *resources_; }
    TagsAndLayers& tagsAndLayers() { return *tagsAndLayers_; }
    // Opened on first use, in the persistent-data folder.
    SettingsStore& settings();

    using HookId = int;
    HookId AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(HookId id);
    void AddLoadHook(LoadHookTime when, std::function<void()> hook);
    // Runs when the engine shuts down, after every object is gone, in the order added: lets a
    // layer that lives per engine (such as the physics world) go with it.
    void AddShutdownHook(std::function<void()> hook);

    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    // Raises OnApplicationQuit once and asks the main loop to stop.
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    int targetFrameRate = -1;
    int sleepTimeout = -2;

    // Counts of what the frame loop runs, for benchmarks and tests.
    std::size_t updatingBehaviourCount() const;

private:
    friend class GameObject;
    friend class Transform;
    friend class Behaviour;
    friend class SceneSystem;
    friend class ObjectBuilder;
    friend class LifecycleBatch;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);

    enum List { kUpdateList, kLateUpdateList, kFixedUpdateList, kListCount };

    void ComponentAttached(Component& component);
    void Awaken(Component& component);
    void Enable(Behaviour& behaviour);
    void Disable(Behaviour& behaviour);
    void HierarchyActivated(GameObject& root);
    void HierarchyDeactivated(GameObject& root);
    void Register(Behaviour& behaviour);
    void Unregister(Behaviour& behaviour);
    void Unregister(Behaviour& behaviour, List list);
    void RunStarts();
    void RunList(List list);
    template <class Call>
    void RunList(List list, unsigned flag, Call call);
    void Compact(List list);
    void RunHooks(FramePhase phase);
    void FixedSteps();
    // Forgets the game time carried toward the next fixed step.
    void RestartFixedSteps();
    void ProcessDestroys();
    void QueueDestroy(Object* object);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void CallOnDestroy(GameObject& object);
    void RunLoadHooks(LoadHookTime when);
    void ForEachBehaviour(const std::function<void(Behaviour&)>& visit);

    EngineOptions options_;
    std::unique_ptr<Clock> clock_;
    TimeState time_;
    double lastClockSeconds_ = 0;
    double fixedAccumulator_ = 0;
    ComponentRegistry registry_;
    RoutineScheduler routines_;
    std::unique_ptr<TagsAndLayers> tagsAndLayers_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<SceneSystem> scenes_;
    std::unique_ptr<SettingsStore> settings_;

    std::vector<Behaviour*> lists_[kListCount];
    bool listDirty_[kListCount] = {};
    std::vector<Handle<Behaviour>> pendingStarts_;
    std::vector<Handle<Object>> destroyQueue_;
    int batchDepth_ = 0;
    std::vector<Handle<Component>> batchAwakens_;

    struct Hook {
        HookId id;
        FramePhase phase;
        std::function<void()> run;
    };
    std::vector<Hook> hooks_;
    HookId nextHookId_ = 1;
    std::vector<std::function<void()>> loadHooks_[2];
    std::vector<std::function<void()>> shutdownHooks_;
    bool quitRequested_ = false;
    bool quitSent_ = false;
    bool tearingDown_ = false;
};

// Scene building and instantiation create many objects at once: their Awake and OnEnable run
// together when the outermost batch ends, after every reference between them is resolved.
class LifecycleBatch {
public:
    explicit LifecycleBatch(Engine& engine);
    LifecycleBatch(const LifecycleBatch&) = delete;
    LifecycleBatch& operator=(const LifecycleBatch&) = delete;
    ~LifecycleBatch();
    // Drops the queued callbacks (for objects that are being thrown away unborn).
    void Cancel();

private:
    Engine& engine_;
    std::size_t first_;
    bool cancelled_ = false;
};

// The device's settings store of the running engine.
SettingsStore& Settings();

}  // namespace engine
