/*
 * Flips an on/off state, updating the check mark before raising the events, which fire only when
 * SetIsOn changes the value.
 */
#include "platform/ui/Toggle.h"

namespace ui {

void Toggle::SetIsOn(bool value) {
    if (value == isOn_) {
        return;
    }
    SetIsOnWithoutNotify(value);
    onValueChanged.Raise(isOn_);
    onToggled.Invoke();
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* mark = graphic.get()) {
        mark->SetEnabled(isOn_);
    }
}

// Scene data writes isOn_ directly, so the mark is matched here.
void Toggle::Start() {
    ShowState();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

}  // namespace ui
