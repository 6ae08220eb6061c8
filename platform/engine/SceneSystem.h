#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Event.h"

namespace engine {

class Engine;
class Scene;

enum class LoadSceneMode { Single, Additive };

// Loaded scenes and the requests to load or unload them. A request is carried out at the end of
// the frame after the one that asked, so a scene is never there in the frame that asked for it.
// A single load first unloads every loaded scene except the persistent one.
class SceneSystem {
public:
    explicit SceneSystem(Engine& engine);
    SceneSystem(const SceneSystem&) = delete;
    SceneSystem& operator=(const SceneSystem&) = delete;
    ~SceneSystem();

    std::shared_ptr<AsyncOperation> Load(std::string name, LoadSceneMode mode);
    std::shared_ptr<AsyncOperation> Unload(std::string name);

    Scene* activeScene() const { return active_; }
    // The active scene, or a fresh untitled one when every scene was unloaded.
    Scene& SceneForNewObjects();
    bool SetActiveScene(Scene* scene);
    Scene* Find(std::string_view name) const;
    Scene& persistentScene() { return *persistent_; }
    // Loaded scenes in load order, the persistent one left out.
    std::vector<Scene*> loadedScenes() const;
    std::vector<Scene*> loadedScenesPersistentFirst() const;

    Event<Scene&, LoadSceneMode> sceneLoaded;
    Event<Scene&> sceneUnloaded;

    void ProcessRequests();
    void UnloadEverything();

private:
    struct Request {
        std::string name;
        LoadSceneMode mode;
        bool unload;
        int frame;
        std::shared_ptr<AsyncOperation> operation;
    };

    void CarryOut(Request& request);
    void LoadNow(Request& request);
    void UnloadNow(Scene& scene);
    void Remove(Scene& scene);

    Engine& engine_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    std::vector<Request> requests_;
    int nextHandle_ = 1;
    bool firstSceneLoaded_ = false;
};

// Static access for game code.
class SceneManager {
public:
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string name);
    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(std::string_view name);
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    static Event<Scene&, LoadSceneMode>& sceneLoaded();
    static Event<Scene&>& sceneUnloaded();
};

}  // namespace engine
