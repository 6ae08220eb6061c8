#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/PersistentEvent.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"

namespace ui {

// An on/off control: a click flips it. `graphic` (the check mark) is shown while it is on.
// Code listens to `onValueChanged`; scene data wires argument-less calls to `onToggled`.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    engine::Handle<Graphic> graphic;
    engine::Event<bool> onValueChanged;
    engine::PersistentEvent onToggled;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    // Changes the state and the check mark without raising the events.
    void SetIsOnWithoutNotify(bool value);

    void Start() override;
    void OnPointerClick(PointerEventData& eventData) override;

private:
    friend void RegisterUiTypes(engine::ComponentRegistry&);
    void ShowState();
    bool isOn_ = true;
};

}  // namespace ui
