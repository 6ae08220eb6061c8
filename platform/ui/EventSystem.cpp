/*
 * Keeps the enabled event systems in the order they were enabled and lets only the last live one
 * run its input module in Update. OnEnable appends to that list and OnDisable removes from it, so
 * disabling the current system hands control back to the one enabled before it.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/StandaloneInputModule.h"

namespace ui {

namespace {
std::vector<engine::Handle<EventSystem>>& enabledSystems() {
    static std::vector<engine::Handle<EventSystem>> list;
    return list;
}
}  // namespace

EventSystem* EventSystem::current() {
    auto& list = enabledSystems();
    // Handles of destroyed systems read as null and are dropped first, so the last entry is a live
    // one.
    std::erase_if(list, [](const engine::Handle<EventSystem>& h) { return h.get() == nullptr; });
    return list.empty() ? nullptr : list.back().get();
}

void EventSystem::OnEnable() {
    input::InputSystem::Instance();
    enabledSystems().emplace_back(this);
}

void EventSystem::OnDisable() {
    std::erase_if(enabledSystems(), [this](const engine::Handle<EventSystem>& h) {
        return h.get() == nullptr || h.get() == this;
    });
    // Pointers still held down must not carry on into the next time this system is enabled.
    if (StandaloneInputModule* module = inputModule()) {
        module->ClearPointers();
    }
}

StandaloneInputModule* EventSystem::inputModule() const {
    return GetComponent<StandaloneInputModule>();
}

void EventSystem::Update() {
    if (current() != this) {
        return;
    }
    if (StandaloneInputModule* module = inputModule()) {
        module->Process();
    }
}

std::optional<RaycastResult> EventSystem::RaycastAll(engine::Vector2 screenPoint) const {
    return GraphicRaycaster::Raycast(screenPoint);
}

bool EventSystem::IsPointerOverGameObject(engine::Vector2 screenPoint) const {
    return RaycastAll(screenPoint).has_value();
}

}  // namespace ui
