/*
 * Keeps one PointerEventData per finger from press to release and turns each frame's touches into
 * down, drag, up and click calls on scene objects. Process feeds touches to ProcessTouch, which
 * casts against the canvas and settles the targets at the press; ProcessDrag later works with
 * those stored targets, wherever the finger has gone.
 */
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
    // A finger with no record, such as one held down across ClearPointers, is ignored until it
    // presses again.
    if (!pressed && pointers_.find(touch.fingerId) == pointers_.end()) {
        return;
    }
    PointerEventData& data = pointers_[touch.fingerId];
    data.pointerId = touch.fingerId;
    data.delta = touch.position - data.position;
    data.position = touch.position;
    // A finger held still over the canvas changes nothing: the canvas is cast against only when
    // the pointer comes down, moves or lifts.
    if (!pressed && !released && data.delta.sqrMagnitude() == 0) {
        ProcessDrag(data);
        return;
    }
    const auto hit = GraphicRaycaster::Raycast(touch.position);
    data.hitGraphic = hit ? hit->graphic : nullptr;
    engine::GameObject* over = hit ? hit->gameObject : nullptr;
    data.pointerEnter = over;

    if (pressed) {
        data.eligibleForClick = true;
        // A press has not moved yet; the delta computed above was taken from whatever position the
        // record held before.
        data.delta = {};
        data.pressPosition = touch.position;
        engine::GameObject* target = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        // With no down handler under the finger, the click handler becomes the press target so
        // that a click can still be matched on release.
        if (target == nullptr) {
            target = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        }
        data.pointerPress = target;
        data.rawPointerPress = over;
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        data.dragging = false;
    }
    // A touch pressed and released in the same frame runs both the press block and the release
    // steps, so a quick tap still gets down, up and click.
    if (!released) {
        ProcessDrag(data);
        return;
    }
    engine::GameObject* pressTarget = data.pointerPress.get();
    ExecuteEvents::Execute<IPointerUpHandler>(pressTarget,
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // Looked up afresh under the release point: sliding off a button before lifting gives another
    // object, or none, and no click.
    engine::GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    if (pressTarget != nullptr && pressTarget == clickTarget && data.eligibleForClick) {
        ++data.clickCount;
        ExecuteEvents::Execute<IPointerClickHandler>(
            pressTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.get(),
                                                [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    // Removed last, since the handlers above receive this record by reference.
    pointers_.erase(touch.fingerId);
}

void StandaloneInputModule::ProcessDrag(PointerEventData& data) {
    engine::GameObject* dragTarget = data.pointerDrag.get();
    if (dragTarget == nullptr) {
        return;
    }
    if (!data.dragging) {
        const engine::Vector2 moved = data.position - data.pressPosition;
        // Squares are compared to avoid a root. With a threshold of 10, a move of (6, 8) gives 100
        // and starts the drag, while (6, 7) gives 85 and does not.
        if (moved.sqrMagnitude() < dragThreshold * dragThreshold) {
            return;
        }
        data.dragging = true;
        ExecuteEvents::Execute<IBeginDragHandler>(
            dragTarget, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // When the drag belongs to another object, such as a scroll view around a button, the
        // button gets its up event now and is forgotten, so the release brings it neither a second
        // up nor a click. An object that handles its own drag stays pressed.
        if (engine::GameObject* pressed = data.pointerPress.get(); pressed != dragTarget) {
            ExecuteEvents::Execute<IPointerUpHandler>(
                pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.eligibleForClick = false;
            data.pointerPress = nullptr;
        }
    }
    if (data.delta.sqrMagnitude() > 0) {
        ExecuteEvents::Execute<IDragHandler>(dragTarget, [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

}  // namespace ui
