/*
 * Maps enabling, pressing and releasing onto Apply, which writes the whole look each time and
 * remembers nothing, so repeating a call changes nothing further.
 */
#include "progression/widgets/ButtonState.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace game {

// A control switched off while pressed comes back in its released look.
void ButtonState::OnEnable() {
    Apply(false);
}

void ButtonState::OnPointerDown(ui::PointerEventData&) {
    Apply(true);
}

void ButtonState::OnPointerUp(ui::PointerEventData&) {
    Apply(false);
}

void ButtonState::Apply(bool down) {
    engine::Transform* target = moved ? moved.get() : &transform();
    if (usePosition) {
        target->SetLocalPosition(down ? downPosition : upPosition);
    }
    if (useScale) {
        target->SetLocalScale(down ? downScale : upScale);
    }
    for (const auto& object : upObjects) {
        // Empty list entries are skipped.
        if (object) {
            object->SetActive(!down);
        }
    }
    for (const auto& object : downObjects) {
        if (object) {
            object->SetActive(down);
        }
    }
}

}  // namespace game
