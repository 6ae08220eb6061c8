#pragma once

#include <memory>
#include <string>

#include "framework/utility/Event.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneSystem.h"

namespace framework {

// Waits inside a routine until an engine background operation is done, reporting each change of
// its progress:
//
//     AsyncOperationYieldInstruction wait(engine::SceneManager::LoadSceneAsync("Level"));
//     wait.ProgressChangedTo.Subscribe(ShowProgress);
//     co_await wait.Wait();
class AsyncOperationYieldInstruction {
public:
    explicit AsyncOperationYieldInstruction(std::shared_ptr<engine::AsyncOperation> operation);

    const std::shared_ptr<engine::AsyncOperation>& Operation() const { return operation_; }
    Event<float> ProgressChangedTo;

    // Ends at once without an operation.
    engine::Routine Wait();

private:
    std::shared_ptr<engine::AsyncOperation> operation_;
    float lastProgress_ = 0;
};

// Starts loading a scene and waits for it.
class LoadSceneYieldInstruction : public AsyncOperationYieldInstruction {
public:
    explicit LoadSceneYieldInstruction(std::string sceneName,
                                       engine::LoadSceneMode mode = engine::LoadSceneMode::Single)
        : AsyncOperationYieldInstruction(
              engine::SceneManager::LoadSceneAsync(std::move(sceneName), mode)) {}
};

// Starts unloading a scene and waits for it.
class UnloadSceneYieldInstruction : public AsyncOperationYieldInstruction {
public:
    explicit UnloadSceneYieldInstruction(std::string sceneName)
        : AsyncOperationYieldInstruction(
              engine::SceneManager::UnloadSceneAsync(std::move(sceneName))) {}
};

}  // namespace framework
