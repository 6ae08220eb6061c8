/*
 * Finds or creates the controller and switches the event system with its two input components as
 * one. Instance resolves the component handles before returning, and SetEventSystem works on
 * whatever the last Init found.
 */
#include "progression/utils/EventSystemController.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/BaseInput.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/StandaloneInputModule.h"

namespace game {

EventSystemController* EventSystemController::Instance() {
    EventSystemController* controller = instance_.get();
    if (controller == nullptr) {
        controller = engine::FindFirstObject<EventSystemController>();
    }
    if (controller == nullptr) {
        ui::EventSystem* system = engine::FindFirstObject<ui::EventSystem>(true);
        if (system == nullptr) {
            return nullptr;
        }
        controller = system->gameObject().AddComponent<EventSystemController>();
    }
    // Runs even for a cached controller, so the handles follow an event system that has been
    // replaced.
    controller->Init();
    instance_ = controller;
    return controller;
}

void EventSystemController::Init() {
    eventSystem_ = GetComponent<ui::EventSystem>();
    // A controller placed on another object falls back to a search for the event system.
    if (!eventSystem_) {
        eventSystem_ = engine::FindFirstObject<ui::EventSystem>(true);
    }
    ui::EventSystem* system = eventSystem_.get();
    inputModule_ = system != nullptr ? system->GetComponent<ui::StandaloneInputModule>() : nullptr;
    baseInput_ = system != nullptr ? system->GetComponent<ui::BaseInput>() : nullptr;
}

void EventSystemController::SetEventSystem(bool state) {
    ui::EventSystem* system = eventSystem_.get();
    // With no event system nothing is switched and no event is raised.
    if (system == nullptr) {
        return;
    }
    system->SetEnabled(state);
    if (ui::StandaloneInputModule* module = inputModule_.get()) {
        module->SetEnabled(state);
    }
    if (ui::BaseInput* source = baseInput_.get()) {
        source->SetEnabled(state);
    }
    // Raised last, so listeners find the components already switched.
    EventSystemStateChanged.Raise(state);
}

}  // namespace game
