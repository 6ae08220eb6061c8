#include "platform/ui/StandaloneInputModule.h"

#include "platform/engine/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/BaseInput.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/PointerHandlers.h"

namespace ui {

std::vector<input::Touch> StandaloneInputModule::ReadTouches() const {
    if (const auto* source = GetComponent<BaseInput>()) {
        return source->touches();
    }
    return input::InputSystem::Instance().touches();
}

void StandaloneInputModule::Process() {
    if (!isActiveAndEnabled()) {
        return;
    }
    for (const input::Touch& touch : ReadTouches()) {
        ProcessTouch(touch);
    }
}

void StandaloneInputModule::ProcessTouch(const input::Touch& touch) {
    const bool pressed = touch.pressedThisFrame;
    const bool released = touch.releasedThisFrame;
    if (!pressed && pointers_.find(touch.fingerId) == pointers_.end()) {
        return;
    }
    PointerEventData& data = pointers_[touch.fingerId];
    data.pointerId = touch.fingerId;
    data.delta = touch.position - data.position;
    data.position = touch.position;
    const auto hit = GraphicRaycaster::Raycast(touch.position);
    data.hitGraphic = hit ? hit->graphic : nullptr;
    engine::GameObject* over = hit ? hit->gameObject : nullptr;
    data.pointerEnter = over;

    if (pressed) {
        data.eligibleForClick = true;
        data.delta = {};
        data.pressPosition = touch.position;
        engine::GameObject* target = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        if (target == nullptr) {
            target = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        }
        data.pointerPress = target;
        data.rawPointerPress = over;
    }
    if (released) {
        engine::GameObject* pressTarget = data.pointerPress.get();
        ExecuteEvents::Execute<IPointerUpHandler>(
            pressTarget, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        engine::GameObject* clickTarget =
            ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        if (pressTarget != nullptr && pressTarget == clickTarget && data.eligibleForClick) {
            ++data.clickCount;
            ExecuteEvents::Execute<IPointerClickHandler>(
                pressTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        }
        pointers_.erase(touch.fingerId);
    }
}

}  // namespace ui
