/*
 * Runs a game frame by frame and decides when component callbacks fire. A behaviour is awoken,
 * then enabled, and waits in pendingStarts_ until RunStarts calls Start and puts it on the update
 * lists that Tick walks. Queued destroys are carried out at fixed points of the frame, so an
 * update callback does not free objects the loop is still using. Callbacks can change this state
 * while it is being walked, which is why queues are moved out before they run, objects are held by
 * Handle, and list slots are nulled rather than erased.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneSystem.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/TagsAndLayers.h"

#ifndef AIRTIME_DEFAULT_ASSETS_DIR
// Last resort when neither the options nor the environment name a folder. Being relative, it
// depends on the working directory.
#define AIRTIME_DEFAULT_ASSETS_DIR "assets"
#endif

namespace engine {

namespace {

int ExecutionOrder(const Component* component) {
    return component != nullptr && component->info() != nullptr ? component->info()->executionOrder
                                                                : 0;
}

// The sort is stable, so equal orders keep the order in which they were queued: orders 0, -100, 0
// run as -100, then the two zeros as they came. A handle that reads null, or a component without
// info, counts as 0. The ordering holds within one batch only; the update lists themselves are not
// sorted.
template <class H>
void SortByExecutionOrder(std::vector<H>& handles) {
    std::stable_sort(handles.begin(), handles.end(), [](const H& a, const H& b) {
        return ExecutionOrder(a.get()) < ExecutionOrder(b.get());
    });
}

}  // namespace
namespace {

Engine* current = nullptr;

// An unset variable and one set to nothing both give an empty path, which the callers take to mean
// "try the next source".
std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::filesystem::path(value)
                                              : std::filesystem::path();
}

// With the variable unset and HOME=/home/u, a fallback of .local/share gives
// /home/u/.local/share/airtime. Without HOME the system's temporary folder takes its place, so the
// result is not empty.
std::filesystem::path XdgFolder(const char* variable, const char* fallbackBelowHome) {
    std::filesystem::path base = FromEnvironment(variable);
    if (base.empty()) {
        std::filesystem::path home = FromEnvironment("HOME");
        base = (home.empty() ? std::filesystem::temp_directory_path() : home) / fallbackBelowHome;
    }
    return base / "airtime";
}

// The cache holds nothing that cannot be fetched again, so a file or a dangling link where its
// folder belongs is moved aside rather than stopping the game. The data folder is never touched
// this way: it holds the player's progress.
void ClearTheWayForCache(const std::filesystem::path& cache) {
    namespace fs = std::filesystem;
    std::error_code error;
    // symlink_status looks at the link itself, so a dangling link counts as existing and gets
    // moved. is_directory follows links, so a link to a real folder is left alone.
    fs::file_status status = fs::symlink_status(cache, error);
    if (error || !fs::exists(status) || fs::is_directory(cache, error)) {
        return;
    }
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    const std::string base = cache.string() + ".moved-aside-" + std::to_string(now);
    fs::path aside = base;
    // If the stamped name is taken, the suffixes -2, -3 and so on are tried until one is free,
    // because a rename could otherwise replace an earlier file of that name.
    for (int copy = 2; fs::exists(fs::symlink_status(aside, error)); ++copy) {
        aside = base + "-" + std::to_string(copy);
    }
    fs::rename(cache, aside, error);
    if (error) {
        Console::LogWarning("the cache folder " + cache.string() +
                            " is not a folder and cannot be moved aside: " + error.message());
        return;
    }
    Console::LogWarning("the cache folder " + cache.string() + " was not a folder; moved it to " +
                        aside.string());
}

void ResolveFolders(EngineOptions& options) {
    if (options.assetsDir.empty()) {
        options.assetsDir = FromEnvironment("AIRTIME_ASSETS_DIR");
    }
    if (options.assetsDir.empty()) {
        options.assetsDir = AIRTIME_DEFAULT_ASSETS_DIR;
    }
    if (options.dataDir.empty()) {
        options.dataDir = FromEnvironment("AIRTIME_DATA_DIR");
    }
    // Must be read before the default is filled in below, since afterwards dataDir is set either
    // way. A data folder of /tmp/run from the options or the environment puts the cache in
    // /tmp/run/cache, which keeps such a run self-contained; otherwise the cache gets its own XDG
    // folder.
    bool dataGiven = !options.dataDir.empty();
    if (!dataGiven) {
        options.dataDir = XdgFolder("XDG_DATA_HOME", ".local/share");
    }
    if (options.cacheDir.empty()) {
        options.cacheDir =
            dataGiven ? options.dataDir / "cache" : XdgFolder("XDG_CACHE_HOME", ".cache");
    }
    // Has to come before create_directories, which fails when a file stands where the folder
    // should be.
    ClearTheWayForCache(options.cacheDir);
    for (const auto& folder : {options.dataDir, options.cacheDir}) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error || !std::filesystem::is_directory(folder)) {
            throw std::runtime_error("cannot use the folder " + folder.string() + ": " +
                                     (error ? error.message() : "not a directory"));
        }
    }
}

// Runs one lifecycle callback and turns an exception into a logged error naming the hook and the
// component, so one failing behaviour does not stop the others. The caller carries on as if the
// hook had returned: a behaviour whose Start throws still counts as started and is registered for
// updates.
template <class F>
void Guarded(Component& component, const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Console::LogError(std::string(hook) + " failed: " + e.what(), &component);
    } catch (...) {
        Console::LogError(std::string(hook) + " failed with an unknown exception", &component);
    }
}

}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    if (current != nullptr) {
        throw std::logic_error("only one engine may run at a time");
    }
    // Throws if a folder cannot be used. As current is not set yet, such a failure leaves no
    // engine recorded, and a new one can be tried.
    ResolveFolders(options_);
    double unixStart = options_.startUnixTime.value_or(WallClockUnixSeconds());
    if (options_.virtualClock) {
        clock_ = std::make_unique<VirtualClock>(unixStart, options_.frameSeconds);
    } else {
        clock_ = std::make_unique<SystemClock>(unixStart);
    }
    current = this;
    tagsAndLayers_ = std::make_unique<TagsAndLayers>();
    resources_ = std::make_unique<Resources>(options_.assetsDir);
    scenes_ = std::make_unique<SceneSystem>(*this);
    if (auto project = resources_->ReadText("project")) {
        tagsAndLayers_->Load(*project, "project.json");
    }
}

// The order matters. OnApplicationQuit goes out while the objects still exist, then the scenes and
// queued objects go, then the remaining routines, then the shutdown hooks. The current pointer is
// cleared last, so OnDestroy callbacks and hooks can still reach the engine through Current().
Engine::~Engine() {
    tearingDown_ = true;
    if (!quitSent_) {
        quitSent_ = true;
        ForEachBehaviour(
            [](Behaviour& b) { Guarded(b, "OnApplicationQuit", [&] { b.OnApplicationQuit(); }); });
    }
    scenes_->UnloadEverything();
    ProcessDestroys();
    routines_.StopAll();
    for (auto& hook : shutdownHooks_) {
        hook();
    }
    shutdownHooks_.clear();
    scenes_.reset();
    settings_.reset();
    current = nullptr;
}

Engine& Engine::Current() {
    if (current == nullptr) {
        throw std::logic_error("no engine is running");
    }
    return *current;
}

Engine* Engine::TryCurrent() {
    return current;
}

SettingsStore& Engine::settings() {
    if (!settings_) {
        settings_ = std::make_unique<SettingsStore>(options_.dataDir / "settings.db");
    }
    return *settings_;
}

SettingsStore& Settings() {
    return Engine::Current().settings();
}

Engine::HookId Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    HookId id = nextHookId_++;
    hooks_.push_back(Hook{id, phase, std::move(hook)});
    return id;
}

void Engine::RemoveFrameHook(HookId id) {
    std::erase_if(hooks_, [id](const Hook& hook) { return hook.id == id; });
}

void Engine::AddLoadHook(LoadHookTime when, std::function<void()> hook) {
    loadHooks_[static_cast<int>(when)].push_back(std::move(hook));
}

void Engine::AddShutdownHook(std::function<void()> hook) {
    shutdownHooks_.push_back(std::move(hook));
}

void Engine::RunLoadHooks(LoadHookTime when) {
    // Taken out before running, so a hook runs once, and one added for the same moment by a
    // running hook waits for the next call instead of changing the vector being walked.
    auto hooks = std::move(loadHooks_[static_cast<int>(when)]);
    loadHooks_[static_cast<int>(when)].clear();
    for (auto& hook : hooks) {
        hook();
    }
}

void Engine::RunHooks(FramePhase phase) {
    for (std::size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].phase == phase) {
            // The callable is copied because the hook may add or remove hooks, itself included,
            // which can move or destroy the stored one while it runs.
            auto run = hooks_[i].run;
            run();
        }
    }
}

void Engine::Tick() {
    clock_->BeginFrame();
    double now = clock_->Seconds();
    // The first frame has no previous reading to subtract, so it gets a fixed length: frameSeconds
    // on the virtual clock, 1/60 s on the system clock. Later frames use the difference between
    // two readings.
    double unscaled = time_.frameCount == 0 && options_.virtualClock ? options_.frameSeconds
                                                                     : now - lastClockSeconds_;
    if (time_.frameCount == 0 && !options_.virtualClock) {
        unscaled = 1.0 / 60.0;
    }
    lastClockSeconds_ = now;
    unscaled = std::max(unscaled, 0.0);
    // The cap applies before the scale, and only to game time. With a maximum of 0.1 and a time
    // scale of 2, a 0.5 s stall adds 0.2 to time but the full 0.5 to unscaledTime.
    double scaled = std::min<double>(unscaled, time_.maximumDeltaTime) * time_.timeScale;

    ++time_.frameCount;
    time_.unscaledDeltaTime = static_cast<float>(unscaled);
    time_.unscaledTime += unscaled;
    time_.deltaTime = static_cast<float>(scaled);
    time_.time += scaled;
    routines_.BeginFrame(time_);

    RunHooks(FramePhase::Input);
    // Starts run twice per frame: here so that waiting behaviours have had Start before their
    // first FixedUpdate, and again after the fixed steps so that those created there have it
    // before Update.
    RunStarts();
    fixedAccumulator_ += scaled;
    FixedSteps();
    RunStarts();
    RunList(kUpdateList);
    RunHooks(FramePhase::AfterUpdate);
    routines_.ResumeAfterUpdate(time_);
    RunList(kLateUpdateList);
    RunHooks(FramePhase::PreRender);
    RunHooks(FramePhase::Render);
    routines_.ResumeEndOfFrame();
    ProcessDestroys();
    resources_->ProcessRequests(time_.frameCount);
    scenes_->ProcessRequests();
    // Whatever the two request passes above queued for destruction goes within this same frame.
    ProcessDestroys();
}

void Engine::FixedSteps() {
    const double step = time_.fixedDeltaTime;
    int steps = 0;
    // The small tolerance stops rounding from delaying a step that is due. It can leave the
    // accumulator a hair below zero, which the clamp further down absorbs.
    while (fixedAccumulator_ + 1e-9 >= step && steps < time_.maxFixedStepsPerFrame) {
        fixedAccumulator_ -= step;
        ++steps;
        time_.fixedTime += step;
        time_.inFixedTimeStep = true;
        RunHooks(FramePhase::PhysicsStep);
        RunList(kFixedUpdateList);
        time_.inFixedTimeStep = false;
    }
    // Past the cap the backlog is dropped, so a slow frame never snowballs into slower ones.
    if (steps == time_.maxFixedStepsPerFrame) {
        // At most one step stays in hand. With a cap of 3, a step of 0.02 and 0.10 accumulated,
        // three steps leave 0.04, which is cut to 0.02.
        fixedAccumulator_ = std::min(fixedAccumulator_, step);
    }
    time_.fixedStepFraction =
        step > 0 ? static_cast<float>(std::clamp(fixedAccumulator_ / step, 0.0, 1.0)) : 0.0f;
}

void Engine::RestartFixedSteps() {
    fixedAccumulator_ = 0;
    time_.fixedStepFraction = 0;
}

void Engine::RunStarts() {
    // A Start may enable further behaviours; they land in the emptied queue and are started by
    // another round before the frame goes on.
    while (!pendingStarts_.empty()) {
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        SortByExecutionOrder(batch);
        for (auto& handle : batch) {
            Behaviour* behaviour = handle.get();
            // A behaviour enabled, disabled and enabled again before its Start is queued twice;
            // started_ makes the second entry harmless. One that is disabled now is dropped, and
            // Enable queues it again later.
            if (behaviour == nullptr || behaviour->started_ || !behaviour->enabledCalled_ ||
                behaviour->pendingDestroy_) {
                continue;
            }
            behaviour->started_ = true;
            Guarded(*behaviour, "Start", [&] { behaviour->Start(); });
            // Start may have disabled its own behaviour. It then stays off the lists until Enable,
            // which registers started behaviours directly.
            if (behaviour->IsAlive() && behaviour->enabledCalled_) {
                Register(*behaviour);
            }
        }
    }
}

// Walks by index because a callback may register behaviours, which can reallocate the vector;
// those appended during the pass are still reached by it. Slots emptied by Unregister stay in
// place as null until Compact, so no entry shifts under the loop.
template <class Call>
void Engine::RunList(List list, unsigned flag, Call call) {
    auto& behaviours = lists_[list];
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        Behaviour* behaviour = behaviours[i];
        if (behaviour == nullptr) {
            continue;
        }
        try {
            call(*behaviour);
        } catch (const std::exception& e) {
            Console::LogError(std::string("update failed: ") + e.what(), behaviour);
        }
        // The base class clears its flag the first time: a behaviour that does not override a
        // callback leaves that list after one call.
        if ((behaviour->overrides_ & flag) == 0 && behaviours[i] == behaviour) {
            // The slot check matters when a callback disables and re-enables its own behaviour:
            // the old slot is null and the new one lies further on, still to be called.
            Unregister(*behaviour, list);
        }
    }
    Compact(list);
}

void Engine::RunList(List list) {
    switch (list) {
        case kUpdateList:
            RunList(list, Behaviour::kUpdate, [](Behaviour& b) { b.Update(); });
            break;
        case kLateUpdateList:
            RunList(list, Behaviour::kLateUpdate, [](Behaviour& b) { b.LateUpdate(); });
            break;
        case kFixedUpdateList:
            RunList(list, Behaviour::kFixedUpdate, [](Behaviour& b) { b.FixedUpdate(); });
            break;
        case kListCount:
            break;
    }
}

// Closes the holes left by Unregister and keeps the order. [A, null, C] becomes [A, C], and the
// listIndex_ of C goes from 2 to 1; a stale index would make a later Unregister clear the wrong
// slot.
void Engine::Compact(List list) {
    if (!listDirty_[list]) {
        return;
    }
    auto& behaviours = lists_[list];
    std::size_t kept = 0;
    for (Behaviour* behaviour : behaviours) {
        if (behaviour != nullptr) {
            behaviour->listIndex_[list] = static_cast<int>(kept);
            behaviours[kept++] = behaviour;
        }
    }
    behaviours.resize(kept);
    listDirty_[list] = false;
}

std::size_t Engine::updatingBehaviourCount() const {
    return std::count_if(lists_[kUpdateList].begin(), lists_[kUpdateList].end(),
                         [](Behaviour* b) { return b != nullptr; });
}

void Engine::Register(Behaviour& behaviour) {
    if (!behaviour.receivesUpdates_) {
        return;
    }
    // The flags must stand in the order of the List enum, as the loop uses one index for both. A
    // listIndex_ of -1 means "not on this list", so registering twice adds nothing.
    const unsigned flags[kListCount] = {Behaviour::kUpdate, Behaviour::kLateUpdate,
                                        Behaviour::kFixedUpdate};
    for (int list = 0; list < kListCount; ++list) {
        if ((behaviour.overrides_ & flags[list]) != 0 && behaviour.listIndex_[list] < 0) {
            behaviour.listIndex_[list] = static_cast<int>(lists_[list].size());
            lists_[list].push_back(&behaviour);
        }
    }
}

void Engine::Unregister(Behaviour& behaviour, List list) {
    int index = behaviour.listIndex_[list];
    if (index >= 0) {
        lists_[list][index] = nullptr;
        behaviour.listIndex_[list] = -1;
        listDirty_[list] = true;
    }
}

void Engine::Unregister(Behaviour& behaviour) {
    for (int list = 0; list < kListCount; ++list) {
        Unregister(behaviour, static_cast<List>(list));
    }
}

// Inside a batch the component only queues. Otherwise it awakens at once if its object is active;
// on an inactive object it waits for HierarchyActivated.
void Engine::ComponentAttached(Component& component) {
    if (batchDepth_ > 0) {
        batchAwakens_.emplace_back(&component);
        return;
    }
    if (component.gameObject().activeInHierarchy()) {
        Awaken(component);
    }
}

void Engine::Awaken(Component& component) {
    if (component.awoken_ || component.pendingDestroy_) {
        return;
    }
    // Set before the callback, so an Awake that leads back here cannot run a second time.
    component.awoken_ = true;
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (behaviour == nullptr) {
        return;
    }
    Guarded(*behaviour, "Awake", [&] { behaviour->Awake(); });
    // Checked after Awake, which may have switched off the behaviour or its object. In that case
    // OnEnable waits until they are switched on.
    if (behaviour->IsAlive() && behaviour->enabled_ &&
        behaviour->gameObject().activeInHierarchy()) {
        Enable(*behaviour);
    }
}

void Engine::Enable(Behaviour& behaviour) {
    if (behaviour.enabledCalled_ || behaviour.pendingDestroy_) {
        return;
    }
    behaviour.enabledCalled_ = true;
    Guarded(behaviour, "OnEnable", [&] { behaviour.OnEnable(); });
    // OnEnable may have disabled the behaviour again. Disable has then cleared the flag and called
    // OnDisable, so queuing a Start here would be wrong.
    if (!behaviour.enabledCalled_) {
        return;
    }
    if (behaviour.started_) {
        Register(behaviour);
    } else {
        pendingStarts_.emplace_back(&behaviour);
    }
}

// Does nothing unless OnEnable was called, which keeps the two callbacks paired. An entry in
// pendingStarts_ is left behind; RunStarts skips it while the behaviour is disabled.
void Engine::Disable(Behaviour& behaviour) {
    if (!behaviour.enabledCalled_) {
        return;
    }
    behaviour.enabledCalled_ = false;
    Unregister(behaviour);
    Guarded(behaviour, "OnDisable", [&] { behaviour.OnDisable(); });
}

void Engine::HierarchyActivated(GameObject& root) {
    std::vector<GameObject*> objects;
    root.VisitHierarchy(false, [&](const GameObject& object) {
        objects.push_back(const_cast<GameObject*>(&object));
        return true;
    });
    for (GameObject* object : objects) {
        Handle<GameObject> alive(object);
        // The components are copied to handles because an Awake or OnEnable may add to components_
        // or deactivate the object. Each one is therefore checked again just before its turn.
        std::vector<Handle<Component>> components;
        for (const auto& owned : object->components_) {
            components.emplace_back(owned.get());
        }
        for (auto& handle : components) {
            Component* component = handle.get();
            if (component == nullptr || !alive || !object->activeInHierarchy_) {
                continue;
            }
            if (!component->awoken_) {
                if (batchDepth_ > 0) {
                    batchAwakens_.emplace_back(component);
                } else {
                    Awaken(*component);
                }
            } else if (auto* behaviour = dynamic_cast<Behaviour*>(component);
                       behaviour && behaviour->enabled_ && batchDepth_ == 0) {
                Enable(*behaviour);
            }
        }
    }
}

void Engine::HierarchyDeactivated(GameObject& root) {
    std::vector<Behaviour*> behaviours;
    root.VisitHierarchy(true, [&](const GameObject& object) {
        for (const auto& component : object.components_) {
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) {
                behaviours.push_back(behaviour);
            }
        }
        return true;
    });
    // Everything is collected before the first OnDisable runs, as that callback may change the
    // tree. Routines stop even for behaviours that were not enabled, for which Disable does
    // nothing.
    std::vector<Handle<Behaviour>> handles(behaviours.begin(), behaviours.end());
    for (auto& handle : handles) {
        if (Behaviour* behaviour = handle.get()) {
            behaviour->StopAllRoutines();
            Disable(*behaviour);
        }
    }
}

// Visits only behaviours whose OnEnable is in effect. They are gathered first and visited through
// handles, so the visitor may create or destroy objects during the walk.
void Engine::ForEachBehaviour(const std::function<void(Behaviour&)>& visit) {
    std::vector<Handle<Behaviour>> behaviours;
    ForEachObject(false, [&](GameObject& object) {
        for (const auto& component : object.components()) {
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.get());
                behaviour && behaviour->enabledCalled_) {
                behaviours.emplace_back(behaviour);
            }
        }
        return true;
    });
    for (auto& handle : behaviours) {
        if (Behaviour* behaviour = handle.get()) {
            visit(*behaviour);
        }
    }
}

void Engine::SendApplicationPause(bool paused) {
    ForEachBehaviour([paused](Behaviour& b) {
        Guarded(b, "OnApplicationPause", [&] { b.OnApplicationPause(paused); });
    });
}

void Engine::SendApplicationFocus(bool focused) {
    ForEachBehaviour([focused](Behaviour& b) {
        Guarded(b, "OnApplicationFocus", [&] { b.OnApplicationFocus(focused); });
    });
}

void Engine::Quit() {
    quitRequested_ = true;
    if (!quitSent_) {
        // Set before the callbacks, so a behaviour that calls Quit from OnApplicationQuit does not
        // start another round. The destructor checks the same flag.
        quitSent_ = true;
        ForEachBehaviour(
            [](Behaviour& b) { Guarded(b, "OnApplicationQuit", [&] { b.OnApplicationQuit(); }); });
    }
}

void Engine::QueueDestroy(Object* object) {
    destroyQueue_.emplace_back(object);
}

void Engine::ProcessDestroys() {
    // An OnDestroy may queue more objects, so the queue is drained until it stays empty.
    while (!destroyQueue_.empty()) {
        auto batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& handle : batch) {
            Object* object = handle.get();
            // Happens when an object was queued twice, or went earlier together with its parent.
            if (object == nullptr) {
                continue;
            }
            if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
                DestroyNow(*gameObject);
            } else if (auto* component = dynamic_cast<Component*>(object)) {
                DestroyNow(*component);
            }
        }
    }
}

// Goes from the parent down to its children while the whole tree is still in memory, so an
// OnDestroy can still read its neighbours. Behaviours that were not awoken get no OnDestroy. The
// pendingDestroy_ mark also keeps Awaken and Enable from reviving a component on the way.
void Engine::CallOnDestroy(GameObject& object) {
    for (const auto& component : object.components_) {
        component->pendingDestroy_ = true;
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) {
            behaviour->StopAllRoutines();
            if (behaviour->awoken_) {
                Guarded(*behaviour, "OnDestroy", [&] { behaviour->OnDestroy(); });
            }
        }
    }
    for (const auto& child : object.children_) {
        CallOnDestroy(*child);
    }
}

// OnDisable runs for the whole tree first, then OnDestroy. Routines are stopped once more
// afterwards, because an OnDestroy may have started new ones on a behaviour about to be freed.
void Engine::DestroyNow(GameObject& object) {
    object.pendingDestroy_ = true;
    if (object.activeInHierarchy_) {
        HierarchyDeactivated(object);
    }
    CallOnDestroy(object);
    // Everything below goes at once; handles to any of it read null from here on.
    object.VisitHierarchy(true, [](const GameObject& node) {
        auto& mutableNode = const_cast<GameObject&>(node);
        for (const auto& component : mutableNode.components_) {
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) {
                behaviour->StopAllRoutines();
            }
        }
        return true;
    });
    // Detach hands over ownership, and the tree is freed when this pointer leaves scope; object
    // must not be used after that.
    std::unique_ptr<GameObject> owned = object.Detach();
}

void Engine::DestroyNow(Component& component) {
    GameObject& owner = component.gameObject();
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        behaviour->StopAllRoutines();
        Disable(*behaviour);
        if (behaviour->awoken_) {
            Guarded(*behaviour, "OnDestroy", [&] { behaviour->OnDestroy(); });
        }
        behaviour->StopAllRoutines();
    }
    auto& components = owner.components_;
    auto it = std::find_if(components.begin(), components.end(),
                           [&](const auto& owned) { return owned.get() == &component; });
    if (it != components.end()) {
        // Moved out before the erase, so the component's destructor runs once components_ is
        // consistent again.
        std::unique_ptr<Component> owned = std::move(*it);
        components.erase(it);
    }
}

// The queue length at the start marks where this batch's entries begin. If an outer batch queued 3
// components and this one adds 2, Cancel cuts the queue back to 3 and leaves the outer ones alone.
LifecycleBatch::LifecycleBatch(Engine& engine)
    : engine_(engine), first_(engine.batchAwakens_.size()) {
    ++engine_.batchDepth_;
}

void LifecycleBatch::Cancel() {
    cancelled_ = true;
    engine_.batchAwakens_.resize(first_);
}

LifecycleBatch::~LifecycleBatch() {
    // Only the outermost batch delivers. Its depth is already 0 by then, so components that an
    // Awake attaches are awoken at once instead of being queued.
    if (--engine_.batchDepth_ > 0 || cancelled_) {
        return;
    }
    auto queued = std::move(engine_.batchAwakens_);
    engine_.batchAwakens_.clear();
    SortByExecutionOrder(queued);
    for (auto& handle : queued) {
        Component* component = handle.get();
        // Components on inactive objects are dropped from the queue but remain unawoken, so
        // HierarchyActivated picks them up later.
        if (component != nullptr && component->gameObject().activeInHierarchy()) {
            engine_.Awaken(*component);
        }
    }
}

}  // namespace engine
