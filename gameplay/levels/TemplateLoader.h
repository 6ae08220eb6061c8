#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class TemplateRequest;
}  // namespace engine

namespace game {

// Loads one packaged object template by path and creates it as a child of its own object. The
// callbacks come one frame after the load ends: completion with the instance, or failure (and
// the loader returns to idle).
class TemplateLoader : public engine::Behaviour {
public:
    using CompletedAction = std::function<void(engine::GameObject&)>;
    using FailAction = std::function<void()>;

    ~TemplateLoader() override;

    virtual const std::string& TemplatePath() const { return templatePath; }
    void SetTemplatePath(std::string path) { templatePath = std::move(path); }

    void Load(CompletedAction onCompleted = nullptr, FailAction onFail = nullptr);
    void Unload();

    engine::GameObject* LoadedObject() const { return loadedObject_.get(); }
    bool IsLoading() const { return isLoading_; }
    bool IsLoaded() const { return isLoaded_; }
    float LoadingProgress() const;

    void Awake() override;
    void Update() override;

    std::string templatePath;

private:
    engine::Handle<engine::GameObject> loadedObject_;
    bool isLoading_ = false;
    bool isLoaded_ = false;
    bool waitForCallAction_ = false;
    CompletedAction onCompletedAction_;
    FailAction onFailAction_;
    std::shared_ptr<engine::TemplateRequest> request_;
};

}  // namespace game
