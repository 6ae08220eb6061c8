#pragma once

#include "platform/engine/PersistentEvent.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"

namespace ui {

// Raises `onClick` when clicked while active, enabled and interactable. Scene data wires calls
// to it; code adds listeners.
class Button : public Selectable, public IPointerClickHandler {
public:
    engine::PersistentEvent onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // What a click does, for callers that press the button without a pointer (the back key).
    void Press();
};

}  // namespace ui
