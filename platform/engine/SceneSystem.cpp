/*
 * Loads and unloads scenes and tracks which one is active. Load and Unload only queue a request;
 * ProcessRequests carries it out in a later frame through LoadNow or UnloadNow and completes the
 * operation the caller holds. Ordinary scenes live in scenes_, while the persistent scene is kept
 * apart so that replacing scenes leaves it alone. The SceneManager functions at the end forward to
 * the current engine's instance.
 */
#include "platform/engine/SceneSystem.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/Console.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LoadContext.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"

namespace engine {

SceneSystem::SceneSystem(Engine& engine)
    : engine_(engine), persistent_(std::make_unique<Scene>("KeepAcrossLoads", 0, true)) {
    persistent_->loaded_ = true;
    // Objects made before any scene load (in tests, say) live in an untitled scene.
    scenes_.push_back(std::make_unique<Scene>("", nextHandle_++, false));
    scenes_.back()->loaded_ = true;
    active_ = scenes_.back().get();
}

SceneSystem::~SceneSystem() = default;

std::shared_ptr<AsyncOperation> SceneSystem::Load(std::string name, LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    // The name is not checked here; a missing scene is reported through the operation when the
    // request is carried out.
    requests_.push_back(
        Request{std::move(name), mode, false, engine_.time().frameCount, operation});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneSystem::Unload(std::string name) {
    auto operation = std::make_shared<AsyncOperation>();
    // The mode is just a filler, since CarryOut tests the unload flag first and does not read it.
    requests_.push_back(Request{std::move(name), LoadSceneMode::Additive, true,
                                engine_.time().frameCount, operation});
    return operation;
}

Scene& SceneSystem::SceneForNewObjects() {
    // No scene is active once the last one has been removed, so an untitled one is made on demand
    // to own the new object.
    if (active_ == nullptr) {
        scenes_.push_back(std::make_unique<Scene>("", nextHandle_++, false));
        scenes_.back()->loaded_ = true;
        active_ = scenes_.back().get();
    }
    return *active_;
}

bool SceneSystem::SetActiveScene(Scene* scene) {
    // A scene still being built is refused too, because its loaded flag is not yet set.
    if (scene == nullptr || !scene->isLoaded() || scene->isPersistent()) {
        return false;
    }
    active_ = scene;
    return true;
}

// Returns the oldest match when the same scene was loaded additively more than once. The
// persistent scene is not searched.
Scene* SceneSystem::Find(std::string_view name) const {
    for (const auto& scene : scenes_) {
        if (scene->name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

// Lists everything in scenes_, which during a load includes the scene under construction.
std::vector<Scene*> SceneSystem::loadedScenes() const {
    std::vector<Scene*> result;
    for (const auto& scene : scenes_) {
        result.push_back(scene.get());
    }
    return result;
}

std::vector<Scene*> SceneSystem::loadedScenesPersistentFirst() const {
    std::vector<Scene*> result{persistent_.get()};
    for (const auto& scene : scenes_) {
        result.push_back(scene.get());
    }
    return result;
}

void SceneSystem::ProcessRequests() {
    const int frame = engine_.time().frameCount;
    std::vector<Request> ready;
    std::vector<Request> waiting;
    for (auto& request : requests_) {
        (request.frame < frame ? ready : waiting).push_back(std::move(request));
    }
    requests_ = std::move(waiting);
    for (auto& request : ready) {
        CarryOut(request);
    }
}

void SceneSystem::CarryOut(Request& request) {
    if (request.unload) {
        Scene* scene = Find(request.name);
        if (scene == nullptr) {
            std::string error = "cannot unload scene '" + request.name + "': it is not loaded";
            Console::LogError(error);
            request.operation->Complete(false, error);
            return;
        }
        UnloadNow(*scene);
        request.operation->Complete(true);
        return;
    }
    LoadNow(request);
}

void SceneSystem::LoadNow(Request& request) {
    std::shared_ptr<const nlohmann::json> data;
    try {
        // The file is read and checked before anything is unloaded, so a missing or malformed
        // scene leaves the current ones in place.
        data = engine_.resources().ReadScene(request.name);
    } catch (const LoadError& e) {
        Console::LogError(e.what());
        request.operation->Complete(false, e.what());
        return;
    }
    if (request.mode == LoadSceneMode::Single) {
        // Each UnloadNow removes the scene it is given, so the front is always the next one. A
        // scene created during unloading is caught as well.
        while (!scenes_.empty()) {
            UnloadNow(*scenes_.front());
        }
        // The scene's fixed steps fall on its frames as they would in a fresh process.
        engine_.RestartFixedSteps();
    }
    bool first = !firstSceneLoaded_;
    firstSceneLoaded_ = true;
    if (first) {
        engine_.RunLoadHooks(LoadHookTime::BeforeFirstScene);
    }
    scenes_.push_back(std::make_unique<Scene>(request.name, nextHandle_++, false));
    // This pointer stays valid if scenes_ grows, because the vector moves the owning pointers and
    // not the scenes.
    Scene* scene = scenes_.back().get();
    if (request.mode == LoadSceneMode::Single || active_ == nullptr) {
        active_ = scene;
    }
    std::string file = "scenes/" + request.name + ".json";
    {
        LoadContext context(engine_.registry(), file);
        ObjectBuilder builder(engine_, context);
        LifecycleBatch batch(engine_);
        try {
            for (const auto& object : (*data)["objects"]) {
                // Roots have no parent, hence the null argument.
                builder.Build(object, nullptr, scene, "");
            }
            context.RunDeferred();
        } catch (const LoadError& e) {
            batch.Cancel();
            // A half-built scene is dropped whole, raising neither sceneLoaded nor sceneUnloaded.
            // In Single mode the earlier scenes are already gone by now, so a failure here does
            // not bring them back.
            scene->roots_.clear();
            Remove(*scene);
            Console::LogError(e.what());
            request.operation->Complete(false, e.what());
            return;
        }
        // Set before the batch goes out of scope, so work done in its destructor sees a loaded
        // scene.
        scene->loaded_ = true;
    }
    // Listeners hear of the scene before the operation completes; for the first scene the load
    // hooks run in between.
    sceneLoaded.Raise(*scene, request.mode);
    if (first) {
        engine_.RunLoadHooks(LoadHookTime::AfterFirstScene);
    }
    request.operation->Complete(true);
}

void SceneSystem::UnloadNow(Scene& scene) {
    // Handles are collected first because destroying a root can change roots_ during the walk. The
    // null test skips a root that went away along with an earlier one.
    std::vector<Handle<GameObject>> roots;
    for (const auto& root : scene.roots_) {
        roots.emplace_back(root.get());
    }
    for (auto& handle : roots) {
        if (GameObject* root = handle.get()) {
            engine_.DestroyNow(*root);
        }
    }
    scene.loaded_ = false;
    // Raised while the scene object still exists, so listeners can read its name. The reference is
    // dead once Remove returns.
    sceneUnloaded.Raise(scene);
    Remove(scene);
}

// The scene must be in scenes_, as the search result is used directly.
void SceneSystem::Remove(Scene& scene) {
    bool wasActive = active_ == &scene;
    auto it = std::find_if(scenes_.begin(), scenes_.end(),
                           [&](const auto& owned) { return owned.get() == &scene; });
    // Held in a local so the scene is destroyed at the end of the function, after the list and
    // active_ have stopped referring to it.
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes_.erase(it);
    if (wasActive) {
        // The oldest remaining scene takes over: with A active and B behind it, removing A makes B
        // active.
        active_ = scenes_.empty() ? nullptr : scenes_.front().get();
    }
}

void SceneSystem::UnloadEverything() {
    while (!scenes_.empty()) {
        UnloadNow(*scenes_.front());
    }
    // The persistent scene goes last and only loses its objects; the scene itself stays and no
    // sceneUnloaded is raised for it.
    std::vector<Handle<GameObject>> roots;
    for (const auto& root : persistent_->roots_) {
        roots.emplace_back(root.get());
    }
    for (auto& handle : roots) {
        if (GameObject* root = handle.get()) {
            engine_.DestroyNow(*root);
        }
    }
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string name, LoadSceneMode mode) {
    return Engine::Current().scenes().Load(std::move(name), mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string name) {
    return Engine::Current().scenes().Unload(std::move(name));
}

Scene* SceneManager::GetActiveScene() {
    return Engine::Current().scenes().activeScene();
}

bool SceneManager::SetActiveScene(Scene* scene) {
    return Engine::Current().scenes().SetActiveScene(scene);
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    return Engine::Current().scenes().Find(name);
}

int SceneManager::sceneCount() {
    return static_cast<int>(Engine::Current().scenes().loadedScenes().size());
}

// The index is a position in load order, so it shifts when an earlier scene is unloaded. With two
// scenes 0 and 1 are valid; anything else gives null.
Scene* SceneManager::GetSceneAt(int index) {
    auto scenes = Engine::Current().scenes().loadedScenes();
    return index >= 0 && index < static_cast<int>(scenes.size()) ? scenes[index] : nullptr;
}

Event<Scene&, LoadSceneMode>& SceneManager::sceneLoaded() {
    return Engine::Current().scenes().sceneLoaded;
}

Event<Scene&>& SceneManager::sceneUnloaded() {
    return Engine::Current().scenes().sceneUnloaded;
}

}  // namespace engine
