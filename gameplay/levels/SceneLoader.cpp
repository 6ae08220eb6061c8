/*
 * Starts scene loads and turns their outcome into one of two callbacks. Both load methods store
 * the name and callbacks first, then leave the engine's operation to the CheckScene routine:
 * LoadScene at once, LoadSceneAsync by way of Update, which polls until the operation is done. The
 * name, the callback pair and the named routine exist once per loader, so a new request overwrites
 * those of the one before.
 */
#include "gameplay/levels/SceneLoader.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneSystem.h"

namespace game {

SceneLoader& SceneLoader::Instance() {
    // OnDestroy clears the flag, so the first call after the loader is gone searches again before
    // it creates a new object.
    if (!instanceIsReady || !instance_) {
        instanceIsReady = true;
        instance_ = engine::FindFirstObject<SceneLoader>(true);
        if (!instance_) {
            engine::GameObject* object = engine::GameObject::Create("SceneLoader");
            instance_ = object->AddComponent<SceneLoader>();
            engine::KeepAcrossLoads(object);
        }
    }
    return *instance_;
}

void SceneLoader::Remember(const std::string& name, SuccessAction onSuccess, FailAction onFail) {
    sceneName = name;
    actionOnSuccess = std::move(onSuccess);
    actionOnFail = std::move(onFail);
}

void SceneLoader::LoadScene(const std::string& name, SuccessAction onSuccess, FailAction onFail,
                            bool additive) {
    Remember(name, std::move(onSuccess), std::move(onFail));
    auto operation = engine::SceneManager::LoadSceneAsync(
        name, additive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
    // The old check has to stop before checked_ is replaced, because the routine reads that member
    // on resuming and would go on with the new operation.
    StopRoutine(kCheckRoutineName);
    checked_ = std::move(operation);
    StartRoutine(CheckScene(), kCheckRoutineName);
}

void SceneLoader::LoadSceneAsync(const std::string& name, SuccessAction onSuccess,
                                 FailAction onFail, bool additive) {
    Remember(name, std::move(onSuccess), std::move(onFail));
    operation_ = engine::SceneManager::LoadSceneAsync(
        name, additive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
    SetReceivesUpdates(true);
}

void SceneLoader::Update() {
    if (!operation_) {
        SetReceivesUpdates(false);
        return;
    }
    if (operation_->isDone()) {
        StopRoutine(kCheckRoutineName);
        checked_ = std::move(operation_);
        operation_.reset();
        StartRoutine(CheckScene(), kCheckRoutineName);
    }
}

// The engine builds a requested scene at the end of the frame after the request, so the check
// waits for the operation as well as for the next frame.
engine::Routine SceneLoader::CheckScene() {
    co_await engine::NextFrame{};
    // A null checked_ ends the wait as well and then counts as a failure, so the routine can't
    // hang without an operation.
    co_await engine::WaitUntil{[this] { return !checked_ || checked_->isDone(); }};
    const bool succeeded = checked_ && checked_->succeeded();
    checked_.reset();
    engine::Scene* scene = engine::SceneManager::GetSceneByName(sceneName);
    std::vector<engine::GameObject*> roots;
    if (scene != nullptr && succeeded) {
        roots = scene->GetRootGameObjects();
    }
    if (!roots.empty()) {
        if (actionOnSuccess) {
            actionOnSuccess(roots);
        }
        co_return;
    }
    // After a failure LoadedScene returns an empty name and UnloadCurrentScene does nothing; after
    // a success the name stays for both.
    sceneName.clear();
    if (actionOnFail) {
        actionOnFail();
    }
}

void SceneLoader::UnloadCurrentScene() {
    if (!sceneName.empty() && engine::SceneManager::GetSceneByName(sceneName) != nullptr) {
        engine::SceneManager::UnloadSceneAsync(sceneName);
    }
}

void SceneLoader::OnDestroy() {
    instanceIsReady = false;
    actionOnSuccess = nullptr;
    actionOnFail = nullptr;
}

}  // namespace game
