#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace game {

// Loads one scene by name at a time and reports the outcome once the load has had its frame:
// success with the scene's root objects, or failure when the scene has none (missing or
// empty). Lives on its own object, kept across loads.
class SceneLoader final : public engine::Behaviour {
public:
    using SuccessAction = std::function<void(const std::vector<engine::GameObject*>&)>;
    using FailAction = std::function<void()>;

    static constexpr const char* kCheckRoutineName = "CheckSceneCorutine";
    static inline bool instanceIsReady = false;

    static SceneLoader& Instance();

    const std::string& LoadedScene() const { return sceneName; }
    void LoadScene(const std::string& name, SuccessAction onSuccess, FailAction onFail,
                   bool additive);
    void LoadSceneAsync(const std::string& name, SuccessAction onSuccess, FailAction onFail,
                        bool additive);
    void UnloadCurrentScene();

    void Update() override;
    void OnDestroy() override;

    std::string sceneName;

private:
    void Remember(const std::string& name, SuccessAction onSuccess, FailAction onFail);
    engine::Routine CheckScene();

    static inline engine::Handle<SceneLoader> instance_;
    std::shared_ptr<engine::AsyncOperation> operation_;
    // The load the running check waits for.
    std::shared_ptr<engine::AsyncOperation> checked_;
    SuccessAction actionOnSuccess;
    FailAction actionOnFail;
};

}  // namespace game
