/*
 * Loads a template in the background, instantiates it under this object and reports back through
 * callbacks. Load starts the request and switches updates on; Update first waits for the request,
 * then on a later call switches updates off and runs one callback. Unload returns the loader to
 * idle from any state and destroys the instance.
 */
#include "gameplay/levels/TemplateLoader.h"

#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"

namespace game {

TemplateLoader::~TemplateLoader() = default;

void TemplateLoader::Awake() {
    SetReceivesUpdates(false);
}

void TemplateLoader::Load(CompletedAction onCompleted, FailAction onFail) {
    // A call during a load or after a finished one is dropped, and its callbacks are not kept;
    // Unload has to come first to load again.
    if (isLoaded_ || isLoading_) {
        return;
    }
    if (TemplatePath().empty()) {
        engine::Console::LogError("There isn't any object: " + TemplatePath());
        if (onFail) {
            onFail();
        }
        return;
    }
    waitForCallAction_ = true;
    onCompletedAction_ = std::move(onCompleted);
    onFailAction_ = std::move(onFail);
    SetReceivesUpdates(true);
    isLoaded_ = false;
    request_ = engine::Resources::LoadAsync(TemplatePath());
    isLoading_ = true;
}

void TemplateLoader::Update() {
    if (isLoading_) {
        if (request_ && request_->isDone()) {
            isLoading_ = false;
            isLoaded_ = true;
            if (request_->asset) {
                loadedObject_ = engine::Instantiate(*request_->asset, &transform());
            }
            request_.reset();
        }
        return;
    }
    if (!waitForCallAction_) {
        return;
    }
    SetReceivesUpdates(false);
    waitForCallAction_ = false;
    if (!loadedObject_) {
        // Unload clears onFailAction_, so the callback is moved out beforehand. Running it last
        // means it finds the loader idle and may call Load again.
        FailAction onFail = std::move(onFailAction_);
        Unload();
        if (onFail) {
            onFail();
        }
        return;
    }
    // Working on a local copy lets the callback call Unload or Load without destroying the
    // function that is running.
    CompletedAction onCompleted = std::move(onCompletedAction_);
    onCompletedAction_ = nullptr;
    onFailAction_ = nullptr;
    if (onCompleted) {
        onCompleted(*loadedObject_);
    }
}

void TemplateLoader::Unload() {
    SetReceivesUpdates(false);
    isLoading_ = false;
    isLoaded_ = false;
    waitForCallAction_ = false;
    onCompletedAction_ = nullptr;
    onFailAction_ = nullptr;
    request_.reset();
    if (engine::GameObject* loaded = loadedObject_.get()) {
        engine::Destroy(loaded);
    }
    loadedObject_.reset();
}

float TemplateLoader::LoadingProgress() const {
    if (isLoading_) {
        return request_ ? request_->progress() : 0.0f;
    }
    return isLoaded_ ? 1.0f : 0.0f;
}

}  // namespace game
