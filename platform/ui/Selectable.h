#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/ui/Graphic.h"

namespace ui {

// A control the player can use while it is interactable and every canvas group above lets it.
// A non-interactable control still catches hits with its graphics; it just does not act.
class Selectable : public engine::Behaviour {
public:
    bool interactable = true;
    engine::Handle<Graphic> targetGraphic;

    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }

    void Awake() override;
};

}  // namespace ui
